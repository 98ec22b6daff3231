#include "window/form1.hpp"

#include "platform/winapi.hpp"

using namespace platform;

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  DefineWindow();
  DefineControls();
  WireEvents();

  // All three boxes show their text against the right edge.
  for (TEdit* box : {Edit1, Edit2, Edit3})
    SetWindowLongA(box->Handle, GWL_STYLE, GetWindowLongA(box->Handle, GWL_STYLE) | ES_RIGHT);
  InitialiseTally();
  Form1->ActiveControl = Button1;
}

void TForm1::WireEvents() {
  OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };

  Edit1->OnDblClick = [this](TObject* s) { Edit1DblClick(s); };
  Edit2->OnDblClick = [this](TObject* s) { Edit1DblClick(s); };
  Button8->OnClick = [this](TObject* s) { Edit1DblClick(s); };
  Edit1->OnKeyPress = [this](TObject* s, AnsiChar& k) { Edit1KeyPress(s, k); };
  Edit2->OnKeyPress = [this](TObject* s, AnsiChar& k) { Edit2KeyPress(s, k); };

  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };
  Button3->OnClick = [this](TObject* s) { Button3Click(s); };
  Button4->OnClick = [this](TObject* s) { Button4Click(s); };
  Button5->OnClick = [this](TObject* s) { Button5Click(s); };
  Button6->OnClick = [this](TObject* s) { Button6Click(s); };
  Button7->OnClick = [this](TObject* s) { Button7Click(s); };
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };

  // Ctrl+Z and Ctrl+Y work from these; Apply, Cancel and the check box have
  // no key-down handler.
  for (TControl* control : std::initializer_list<TControl*>{Edit1, Edit2, Edit3, Button1, Button2, Button3,
                                                            Button4, Button7, Button8})
    control->OnKeyDown = OnKeyDown;
}

// Always on top, or back among the other windows; place and size are kept.
void TForm1::CheckBox1Click(TObject*) {
  SetWindowPos(Form1->Handle, CheckBox1->Checked ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE);
}
