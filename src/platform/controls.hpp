#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/font.hpp"
#include "platform/form_rules.hpp"
#include "platform/property.hpp"
#include "platform/string.hpp"
#include "platform/types.hpp"

namespace platform {

class TForm;
class TControl;
// A window handle as the program's window calls (winapi.hpp) take it: the
// control itself, whose backend finds its own window behind it.
using TWindowHandle = TControl*;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, AnsiChar& Key)>;

// Anything shown in a window: a place, a font, a colour, and whether it is
// enabled and visible. Controls belong to their form and go with it.
class TControl : public TObject {
 public:
  ~TControl() override;

  const std::string Name;
  const TWindowHandle Handle;
  Property<bool> Enabled;
  Property<bool> Visible;
  Property<TColor> Color;
  Property<int> TabOrder;  // -1: no tab stop
  // What a screen reader calls the control; empty: what it derives from the caption.
  Property<String> AccessibleName;
  TFont* const Font;

  TNotifyEvent OnClick;
  TKeyEvent OnKeyDown;

  void SetBounds(int left, int top, int width, int height);

  // What the form's rules (form_rules.hpp) know of the control.
  ControlFacts Facts() const;
  // Enabled and shown, covered or not (CanTakeFocus).
  bool CanFocus() const;

  // The toolkit's own object behind the control, as the backend made it; its
  // backend's code (and tests of that backend) reach the control through it.
  void* Native() const { return native_; }

  // The window-style word, for GetWindowLongA and SetWindowLongA.
  LONG Style() const { return style_; }
  virtual void SetStyle(LONG style) { style_ = style; }

 protected:
  TControl(TForm* owner, std::string name, void* native);
  virtual void ApplyFont();
  void ApplyColor();

 private:
  void* native_;
  std::unique_ptr<TFont> font_;
  TColor color_;
  int tabOrder_ = -1;
  LONG style_ = 0;
};

// Whether an edit box lets the user's input method compose in it.
// imDontCare leaves the input method as the user has it; imDisable takes it
// away from the box while the box has the focus, so that a numeric box
// receives the digit keys as the digits '0' to '9' even where the user
// types Japanese elsewhere (a composing input method would send full-width
// digits instead). Other controls and windows keep the user's input method.
enum TImeMode : std::uint8_t { imDisable, imDontCare };

// A one-line text box. Every typed character passes OnKeyPress first, which
// may discard it by setting it to 0. Its height follows its font.
class TEdit : public TControl {
 public:
  TEdit(TForm* owner, std::string name);

  Property<String> Text;
  Property<TImeMode> ImeMode;  // imDontCare unless set
  // The length of the text as the Japanese code page stores it.
  int GetTextLen() const { return Text.get().Length(); }
  TNotifyEvent OnDblClick;
  TKeyPressEvent OnKeyPress;

  void SetStyle(LONG style) override;

 protected:
  void ApplyFont() override;
};

// A push button; an "&" in its caption marks the mnemonic letter.
class TButton : public TControl {
 public:
  TButton(TForm* owner, std::string name);
  Property<String> Caption;
  // The mnemonic letter in upper case, or 0 when the caption has none.
  char Mnemonic() const;
};

// A caption on the window. Like a classic label it sizes itself to its text,
// its top-left corner staying put, so a wider substitute face never clips it.
class TLabel : public TControl {
 public:
  TLabel(TForm* owner, std::string name);
  Property<String> Caption;
};

class TCheckBox : public TControl {
 public:
  TCheckBox(TForm* owner, std::string name);
  Property<String> Caption;
  Property<bool> Checked;  // OnClick follows every change
};

}  // namespace platform
