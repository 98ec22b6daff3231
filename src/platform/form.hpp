#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.hpp"
#include "platform/exception.hpp"

namespace platform {

enum TFormBorderStyle : std::uint8_t { bsSizeable, bsSingle };
enum TBorderIcon : std::uint8_t { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = std::uint8_t;
enum TPosition : std::uint8_t { poDefaultPosOnly };

// A top-level window and the controls it owns. Keys go to the focused
// control's OnKeyDown; when no enabled control has the focus it rests on the
// window, and the window's own OnKeyDown receives them.
class TForm : public TControl {
 public:
  ~TForm() override;

  Property<String> Caption;
  Property<TControl*> ActiveControl;  // nullptr: the focus rests on the window
  Property<TFormBorderStyle> BorderStyle{[this] { return borderStyle_; },
                                         [this](const TFormBorderStyle& style) {
                                           borderStyle_ = style;
                                           ApplyWindowFlags();
                                         }};
  Property<TBorderIcons> BorderIcons{[this] { return borderIcons_; },
                                     [this](const TBorderIcons& icons) {
                                       borderIcons_ = icons;
                                       ApplyWindowFlags();
                                     }};
  // The window system places the window; only the designed size counts.
  Property<TPosition> Position{[this] { return position_; },
                               [this](const TPosition& position) { position_ = position; }};
  // Keys always go to the focused control first: turning this on throws.
  Property<bool> KeyPreview{
      [] { return false; },
      [](const bool& on) {
        if (on) throw Exception("KeyPreview is not supported: keys go to the focused control");
      }};
  TNotifyEvent OnDestroy;

  void SetClientSize(int width, int height);

  // Creates a control owned by this window. Later controls lie above earlier
  // ones where they overlap.
  template <class Control>
  Control* CreateControl(std::string name) {
    auto control = std::make_unique<Control>(this, std::move(name));
    Control* raw = control.get();
    controls_.push_back(std::move(control));
    return raw;
  }

  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
  // The control behind a toolkit object, or nullptr.
  TControl* FindControl(const void* native) const;
  // Where Tab (or Shift+Tab) moves the focus from `from` (nullptr: the
  // window itself); nullptr when it comes to rest on the window.
  TControl* NextTabStop(const TControl* from, bool forward) const;
  // The button a key-down clicks by its mnemonic while `focused` (nullptr:
  // the window) has the focus, or nullptr.
  TButton* MnemonicButton(const TControl* focused, WORD key, TShiftState shift) const;
  // The focused button that a key-down clicks (Enter), or nullptr.
  TButton* EnterButton(const TControl* focused, WORD key, TShiftState shift) const;

  // Makes what the toolkit shows of the window, now that its constructor
  // has defined it all (Application->CreateForm calls it). A backend that
  // makes it as the definition goes has nothing left to do here.
  void CompleteCreation();
  void Show();
  void Close();
  // Runs OnDestroy while the whole window still exists; the owner calls it
  // just before deleting the window.
  void BeforeDestruction();

 protected:
  TForm();

 private:
  std::vector<std::unique_ptr<TControl>> controls_;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = poDefaultPosOnly;
  bool destroyed_ = false;

  void ApplyWindowFlags();
};

}  // namespace platform
