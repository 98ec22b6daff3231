// The window's settings and its thirteen controls, in creation order: later
// controls lie above earlier ones, so Apply and Cancel cover Success and
// Failure while they are shown.
#include "window/form1.hpp"

using namespace platform;

namespace {

void SetFont(TControl* control, const char* name, int height, TFontStyles style = fsNone,
             TFontCharset charset = SHIFTJIS_CHARSET) {
  control->Font->Name = name;
  control->Font->Height = height;
  control->Font->Style = style;
  control->Font->Charset = charset;
  control->Font->Color = clWindowText;
}

}  // namespace

void TForm1::DefineWindow() {
  Caption = "Vantrelo";
  // Edit1 covers x from 0 to 114 and Edit2 from 114 to 228, so the two count boxes take up all but
  // one pixel of the width.
  SetClientSize(229, 195);
  // With a fixed border and no maximise box the user cannot resize the window, so the fixed
  // coordinates in DefineControls keep fitting.
  BorderStyle = bsSingle;
  BorderIcons = biSystemMenu | biMinimize;
  Position = poDefaultPosOnly;
  Color = clBtnFace;
  SetFont(this, "ＭＳ Ｐゴシック", -12);
  // Without preview the form does not see a key before the focused control does, which is why
  // WireEvents hands the shortcut handler to the controls one by one.
  KeyPreview = false;
}

void TForm1::DefineControls() {
  Label1 = CreateControl<TLabel>("Label1");
  Label1->SetBounds(0, 0, 97, 19);
  Label1->Caption = "値の編集中";
  SetFont(Label1, "MS UI Gothic", -19, fsBold);
  // FilterTypedDigit reads this flag to tell whether the window is editing, so it must start
  // false.
  Label1->Visible = false;

  Edit2 = CreateControl<TEdit>("Edit2");
  Edit2->SetBounds(114, 22, 114, 32);
  // Written here because InitialiseTally sets the counts to 0 without showing them.
  Edit2->Text = "0";
  // A height of -24 asks for 24-pixel characters: at 96 dots per inch that is 24 * 72 / 96 = 18
  // points, the kNineDigitPoints that Reset sets again.
  SetFont(Edit2, "MS UI Gothic", -24);
  Edit2->TabOrder = 0;
  Edit2->AccessibleName = "失敗数";
  // The count boxes are typed in digits: a Japanese input method left on
  // would compose full-width ones, which the key filter drops.
  Edit2->ImeMode = imDisable;

  Button1 = CreateControl<TButton>("Button1");
  Button1->SetBounds(10, 57, 104, 37);
  Button1->Caption = "成功(&S)";
  SetFont(Button1, "MS UI Gothic", -24);
  Button1->TabOrder = 1;

  Button2 = CreateControl<TButton>("Button2");
  Button2->SetBounds(114, 57, 104, 37);
  Button2->Caption = "失敗(&F)";
  SetFont(Button2, "MS UI Gothic", -24);
  Button2->TabOrder = 2;

  Edit1 = CreateControl<TEdit>("Edit1");
  Edit1->SetBounds(0, 22, 114, 32);
  Edit1->Text = "0";
  SetFont(Edit1, "MS UI Gothic", -24);
  Edit1->TabOrder = 3;
  Edit1->AccessibleName = "成功数";
  Edit1->ImeMode = imDisable;

  Edit3 = CreateControl<TEdit>("Edit3");
  Edit3->SetBounds(10, 100, 74, 32);
  Edit3->Text = "";
  SetFont(Edit3, "ＭＳ Ｐゴシック", -24);
  Edit3->TabOrder = 4;
  Edit3->AccessibleName = "成功率";

  Button3 = CreateControl<TButton>("Button3");
  Button3->SetBounds(10, 137, 57, 22);
  Button3->Caption = "元に戻す";
  SetFont(Button3, "MS UI Gothic", -12);
  Button3->TabOrder = 5;
  // UndoCount and RedoCount start at 0, so this button and Button4 start disabled.
  Button3->Enabled = false;

  Button4 = CreateControl<TButton>("Button4");
  Button4->SetBounds(10, 165, 57, 23);
  Button4->Caption = "やり直し";
  Button4->TabOrder = 6;
  Button4->Enabled = false;

  Button7 = CreateControl<TButton>("Button7");
  Button7->SetBounds(178, 165, 45, 23);
  Button7->Caption = "リセット";
  Button7->TabOrder = 7;

  Button8 = CreateControl<TButton>("Button8");
  Button8->SetBounds(97, 165, 75, 23);
  Button8->Caption = "値の編集";
  Button8->TabOrder = 8;

  Button5 = CreateControl<TButton>("Button5");
  // Must keep the same rectangle as Button1, and Button6 that of Button2: Edit1DblClick shows
  // these two without hiding or disabling the ones beneath.
  Button5->SetBounds(10, 57, 104, 37);
  Button5->Caption = "適用";
  SetFont(Button5, "MS UI Gothic", -24);
  Button5->TabOrder = 9;
  // FormKeyDown ignores Ctrl+Z and Ctrl+Y while this button is visible.
  Button5->Visible = false;

  Button6 = CreateControl<TButton>("Button6");
  Button6->SetBounds(114, 57, 104, 37);
  Button6->Caption = "キャンセル";
  SetFont(Button6, "MS UI Gothic", -21, fsNone, ANSI_CHARSET);
  Button6->TabOrder = 10;
  Button6->Visible = false;

  CheckBox1 = CreateControl<TCheckBox>("CheckBox1");
  CheckBox1->SetBounds(115, 3, 113, 17);
  CheckBox1->Caption = "常に最前面に表示";
  CheckBox1->TabOrder = 11;
  // WireEvents runs after this method, so this assignment cannot reach CheckBox1Click.
  CheckBox1->Checked = false;
}
