#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QObject>
#include <QString>

// Answers the message boxes a test makes the program show. It watches the
// application for a box's Show event, so it acts on the box that opened and
// never on one that is merely expected. The input comes from inside the
// box's own event loop once the box has the keyboard, as a person sees it:
// shown, the active window, one of its buttons focused.
//
// Nothing is left hanging: a box that its answer does not close, a box that
// shows when none was expected, a box that never gets the keyboard and an
// expected box that never shows each fail the test by name, and a box still
// open is closed.
class MessageBoxAnswerer : public QObject {
 public:
  using Input = std::function<void(QMessageBox&)>;

  // What one box showed, read when it opened.
  struct Seen {
    bool shown = false;
    QString title;
    QString text;  // as the box shows it: markup would come out as formatting
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QString> buttonsLeftToRight;
    bool buttonIcons = false;  // any button shows a picture beside its text
  };

  MessageBoxAnswerer();
  ~MessageBoxAnswerer() override;
  MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
  MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

  // The next box is answered by clicking the button whose text starts with
  // `answer`; it must close then.
  void AnswerNext(const QString& answer, Seen* seen = nullptr);
  // The next box gets `input`. One still open once the input has been
  // handled is answered with the button starting with `otherwise`.
  void InputToNext(Input input, const QString& otherwise, Seen* seen);
  // Every box not expected by one of the calls above is answered with the
  // button starting with `answer` instead of failing the test.
  void AnswerEvery(const QString& answer);

  // Every box that opened so far, oldest first.
  const std::vector<Seen>& Shown() const { return shown_; }
  void ForgetShown() { shown_.clear(); }

  // Fails the test for every expected box that never showed, and forgets them.
  void ExpectNoneWaiting();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Expected {
    std::string what;  // how a failure names it
    Input input;
    QString otherwise;
    bool mayStayOpen;
    Seen* seen;
  };

  void Answer(QMessageBox& box, Expected expected);

  std::deque<Expected> expected_;
  QString standingAnswer_;
  std::vector<Seen> shown_;
};

// Clicks the button whose text starts with `answer`; false if there is none.
bool ClickButtonStartingWith(QMessageBox& box, const QString& answer);
