// The benchmark's yardstick: a plain Qt window with the same thirteen
// controls at the same places, in the same fonts and states, whose Success
// button does what a record does (count, rate, Undo and Redo) in the most
// direct Qt code. No layer, no handlers table, no key routing.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>

#include "harness.hpp"

namespace {

QFont Caption(int pixels, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("IPAPGothic")});
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// A stretch of 90 narrows the glyphs to 90% of their normal width.
QFont Digits(int pixels) {
  QFont font;
  font.setFamilies({QStringLiteral("IPAGothic")});
  font.setPixelSize(pixels);
  font.setStretch(90);
  return font;
}

class BareWindow : public QWidget {
 public:
  BareWindow() {
    setWindowTitle(QStringLiteral("Vantrelo"));
    setFixedSize(229, 195);
    // Must precede the controls below: those given font() take this 12-pixel font as it stands at
    // that moment.
    setFont(Caption(12));

    // Hidden explicitly, because showing the window also shows every child that has not been
    // hidden itself.
    label = Place(new QLabel(QStringLiteral("値の編集中"), this), {0, 0, 97, 19}, Caption(19, true));
    label->hide();
    failures = Box({114, 22, 114, 32}, QStringLiteral("0"));
    success = Button({10, 57, 104, 37}, QStringLiteral("成功(&S)"), Caption(24));
    failure = Button({114, 57, 104, 37}, QStringLiteral("失敗(&F)"), Caption(24));
    successes = Box({0, 22, 114, 32}, QStringLiteral("0"));
    rate = Box({10, 100, 74, 32}, QString());
    undo = Button({10, 137, 57, 22}, QStringLiteral("元に戻す"), Caption(12));
    undo->setEnabled(false);
    redo = Button({10, 165, 57, 23}, QStringLiteral("やり直し"), font());
    redo->setEnabled(false);
    Button({178, 165, 45, 23}, QStringLiteral("リセット"), font());
    Button({97, 165, 75, 23}, QStringLiteral("値の編集"), font());
    // This button and the next occupy the same rectangles as success and failure, so they must
    // stay hidden or they would cover them.
    Button({10, 57, 104, 37}, QStringLiteral("適用"), Caption(24))->hide();
    Button({114, 57, 104, 37}, QStringLiteral("キャンセル"), Caption(21))->hide();
    Place(new QCheckBox(QStringLiteral("常に最前面に表示"), this), {115, 3, 113, 17}, font());

    connect(success, &QPushButton::clicked, this, [this] { Record(successCount, successes); });
    connect(failure, &QPushButton::clicked, this, [this] { Record(failureCount, failures); });
    success->setFocus();
  }

  QLabel* label;
  QLineEdit* failures;
  QPushButton* success;
  QPushButton* failure;
  QLineEdit* successes;
  QLineEdit* rate;
  QPushButton* undo;
  QPushButton* redo;

 private:
  // Returns the widget with its own type, so that creation, placing and further set-up can be
  // chained. The rectangle is in the window's coordinates.
  template <class Widget>
  Widget* Place(Widget* widget, const QRect& place, const QFont& font) {
    widget->setGeometry(place);
    widget->setFont(font);
    return widget;
  }
  QLineEdit* Box(const QRect& place, const QString& text) {
    auto* box = Place(new QLineEdit(text, this), place, Digits(24));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
  }
  QPushButton* Button(const QRect& place, const QString& caption, const QFont& font) {
    auto* button = Place(new QPushButton(caption, this), place, font);
    button->setAutoDefault(false);
    return button;
  }

  // Takes the counter by reference, so the caller's member itself advances. Incrementing before
  // the rate is worked out keeps the total above zero: 2 successes and 1 failure give 66.7%.
  void Record(unsigned& count, QLineEdit* box) {
    redo->setEnabled(false);
    ++count;
    // From the tenth digit on, both boxes change to the smaller font together, whichever counter
    // grew.
    if (count > 999'999'999U) {
      successes->setFont(Digits(20));
      failures->setFont(Digits(20));
    }
    box->setText(QString::number(count));
    // Converting before adding makes this a floating-point sum, which cannot wrap as an unsigned
    // one could.
    const double total = static_cast<double>(successCount) + failureCount;
    rate->setText(QString::asprintf("%.1f%%", 100.0 * successCount / total));
    // A ring of the last ten outcomes, 0 for success and 1 for failure. After slot 9 the position
    // returns to 0, so the eleventh record overwrites the oldest.
    history[position] = box == successes ? 0 : 1;
    position = (position + 1) % 10;
    if (undoCount < 10) {
      ++undoCount;
      undo->setEnabled(true);
    }
  }

  unsigned successCount = 0;
  unsigned failureCount = 0;
  int history[10] = {};
  int position = 0;
  int undoCount = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return bench::Main(argc, argv, [] {
    // QApplication keeps references to these for its whole life, which outlasts this lambda; hence
    // static.
    static int qtArgc = 1;
    static char name[] = "bench_bare_window";
    static char* qtArgv[] = {name, nullptr};
    // On the heap, since the event loop runs after the lambda has returned. It must exist before
    // any widget is made.
    new QApplication(qtArgc, qtArgv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    auto* window = new BareWindow;
    bench::Subject subject;
    subject.window = window;
    subject.success = window->success;
    subject.countBox = window->successes;
    subject.show = [window] { window->show(); };
    subject.run = [] { return QApplication::exec(); };
    // Closing the last visible window makes Qt leave exec() by default, which ends run.
    subject.quit = [window] { window->close(); };
    return subject;
  });
}
