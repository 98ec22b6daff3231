#pragma once

#include <ostream>

#include "window_driver.hpp"

// The window's thirteen controls as drawn, at 96 pixels per inch, and how
// each starts: shared by the tests of the start state and of scaling.
struct ControlAtStart {
  const char* name;
  behaviour::Bounds place;
  const char* text;
  const char* family;  // as the Qt build finds it
  int pixelSize;
  bool bold;
  bool shown;
  bool enabled;

  // A row prints as its name, in a failure and in the case's name.
  friend void PrintTo(const ControlAtStart& row, std::ostream* out) { *out << row.name; }
};

inline const ControlAtStart kControls[] = {
    {"Label1", {0, 0, 97, 19}, "値の編集中", "IPAPGothic", 19, true, false, true},
    {"Edit2", {114, 22, 114, 32}, "0", "IPAGothic", 24, false, true, true},
    {"Button1", {10, 57, 104, 37}, "成功(&S)", "IPAPGothic", 24, false, true, true},
    {"Button2", {114, 57, 104, 37}, "失敗(&F)", "IPAPGothic", 24, false, true, true},
    {"Edit1", {0, 22, 114, 32}, "0", "IPAGothic", 24, false, true, true},
    {"Edit3", {10, 100, 74, 32}, "", "IPAGothic", 24, false, true, true},
    {"Button3", {10, 137, 57, 22}, "元に戻す", "IPAPGothic", 12, false, true, false},
    {"Button4", {10, 165, 57, 23}, "やり直し", "IPAPGothic", 12, false, true, false},
    {"Button7", {178, 165, 45, 23}, "リセット", "IPAPGothic", 12, false, true, true},
    {"Button8", {97, 165, 75, 23}, "値の編集", "IPAPGothic", 12, false, true, true},
    {"Button5", {10, 57, 104, 37}, "適用", "IPAPGothic", 24, false, false, true},
    {"Button6", {114, 57, 104, 37}, "キャンセル", "IPAPGothic", 21, false, false, true},
    {"CheckBox1", {115, 3, 113, 17}, "常に最前面に表示", "IPAPGothic", 12, false, true, true},
};

// The points a font of `pixelSize` pixels has at 96 pixels per inch, rounded.
inline int PointsAt96(int pixelSize) { return (pixelSize * 72 + 48) / 96; }
