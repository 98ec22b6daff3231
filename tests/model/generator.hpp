#pragma once

// Random steps for the model check. Each seed gives one run: a start (from
// the opening state, or near 999,999,999 or 4,294,967,295, reached by pasting
// and applying) and then random steps, picked with the model's view of the
// window so that most of them do something.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "action.hpp"
#include "window_model.hpp"

namespace model {

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  // How a run starts: 0 from the opening state; 1 with one count near
  // 999,999,999 and the other small; 2 with one near 4,294,967,295 and the
  // other very small; 3 with one near each.
  static int StartKind(std::uint64_t seed) { return static_cast<int>(seed % 4); }

  std::vector<Action> Start(std::uint64_t seed) {
    const int kind = StartKind(seed);
    if (kind == 0) return {};
    const std::u16string nearBillion = CountText(999'999'999U - Below(6));
    const std::u16string nearLargest = CountText(4'294'967'295U - Below(6));
    std::u16string one = kind == 1 ? nearBillion : nearLargest;
    std::u16string other = kind == 1 ? CountText(Below(100)) : kind == 2 ? CountText(Below(4)) : nearBillion;
    if (Below(2) == 0) std::swap(one, other);
    return {Action::DoubleClick(Below(2) == 0 ? kEdit1 : kEdit2), Action::Paste(kEdit1, one),
            Action::Paste(kEdit2, other), Action::Click(kButton5)};
  }

  Action Next(const WindowModel& m) {
    const bool editing = m.Editing();
    const bool inBox = IsEdit(m.focus);
    struct Choice {
      int weight;
      int what;
    };
    enum {
      kClickAny,
      kMnemonic,
      kBareLetter,
      kShortcut,
      kTabs,
      kEnterSpace,
      kDouble,
      kDigit,
      kOther,
      kBack,
      kControlChar,
      kCaret,
      kEscape,
      kPasteText
    };
    const Choice choices[] = {
        {16, kClickAny},   {6, kMnemonic},
        {5, kBareLetter},  {10, kShortcut},
        {6, kTabs},        {5, kEnterSpace},
        {3, kDouble},      {editing ? 16 : 3, kDigit},
        {4, kOther},       {editing ? 5 : 2, kBack},
        {3, kControlChar}, {inBox ? 3 : 1, kCaret},
        {1, kEscape},      {editing ? 5 : 2, kPasteText},
    };
    int total = 0;
    for (const Choice& c : choices) total += c.weight;
    int pick = static_cast<int>(Below(static_cast<std::uint32_t>(total)));
    int what = kClickAny;
    for (const Choice& c : choices) {
      if (pick < c.weight) {
        what = c.what;
        break;
      }
      pick -= c.weight;
    }

    switch (what) {
      case kClickAny: {
        std::vector<int> targets;
        for (int c = 0; c < kControlCount; ++c)
          if (m.enabled[c] && m.visible[c] && c != kLabel1) targets.push_back(c);
        // Now and then a control that is off or hidden: the click must do nothing.
        if (Below(20) == 0) targets = {kButton3, kButton4, kButton5, kButton6, kLabel1};
        return Action::Click(targets[Below(static_cast<std::uint32_t>(targets.size()))], Below(2) == 0);
      }
      case kMnemonic: return Action::Chord(Action::kAlt, Below(2) == 0 ? 'S' : 'F');
      case kBareLetter: return Action::Type(U"sfSF"[Below(4)]);
      case kShortcut: {
        char letter = Below(2) == 0 ? 'Z' : 'Y';
        // The box's own undo of typed text is not part of the model: Ctrl+Z
        // goes only where that undo has nothing to take back.
        const bool boxWouldUndo = inBox && m.boxUndo[m.focus] && (m.focus == kEdit3 || !editing);
        if (boxWouldUndo) letter = 'Y';
        const int extra = Below(8) == 0 ? Action::kShift : Below(8) == 0 ? Action::kAlt : 0;
        return Action::Chord(Action::kCtrl | extra, letter);
      }
      case kTabs: return Action::Press(Below(3) == 0 ? Action::kBacktab : Action::kTab);
      case kEnterSpace: return Action::Press(Below(2) == 0 ? Action::kEnter : Action::kSpace, Below(2) == 0);
      case kDouble: return Action::DoubleClick(Below(2) == 0 ? kEdit1 : kEdit2);
      case kDigit:
        // Typing needs a box: mostly type where the focus is, else click one first.
        if (!inBox && Below(2) == 0) return Action::Click(Below(2) == 0 ? kEdit1 : kEdit2);
        return Action::Type(static_cast<char32_t>(U'0' + Below(10)));
      case kOther: {
        static constexpr char32_t kOthers[] = {U'a',   U'z',   U'x',   U'e',   U'-',    U'+',
                                               U'.',   U'/',   U':',   U'~',   U'0',    U'9',
                                               0xFF11, 0x0131, 0xFF71, 0x5024, 0x1F600, 0xE9};
        return Action::Type(kOthers[Below(sizeof kOthers / sizeof kOthers[0])]);
      }
      case kBack: return Action::Press(Action::kBackspace);
      case kControlChar: {
        static constexpr char kLetters[] = "ACVXHMIBQ";
        char letter = kLetters[Below(sizeof kLetters - 1)];
        return Action::Chord(Action::kCtrl, letter);
      }
      case kCaret: {
        static constexpr Action::Key kKeys[] = {Action::kHome, Action::kEnd, Action::kShiftHome};
        return Action::Press(kKeys[Below(3)]);
      }
      case kEscape: return Action::Press(Action::kEscape);
      default: break;
    }
    static constexpr int kBoxes[] = {kEdit1, kEdit2, kEdit1, kEdit2, kEdit3};
    return Action::Paste(kBoxes[Below(5)], PastedText());
  }

  // Text as a user might paste it: numbers of every length, near the limits
  // and past them, with white space, signs, full-width characters, emoji,
  // control characters and rubbish around them.
  std::u16string PastedText() {
    static const std::u16string kNumbers[] = {
        u"0",
        u"7",
        u"007",
        u"999999999",
        u"1000000000",
        u"4294967294",
        u"4294967295",
        u"4294967296",
        u"8589934597",
        u"18446744073709551615",
        u"18446744073709551616",
        u"18446744073709551619",
        u"-18446744073709551617",
        u"1844674407370955161642",
        u"99999999999999999999",
        u"123456789012345678901234567890",
        u"000000000000000000000000000042",
    };
    static const std::u16string kBefore[] = {u"",
                                             u"",
                                             u"",
                                             u" ",
                                             u"  ",
                                             u"\t",
                                             u"\n",
                                             u"\r",
                                             u"\v",
                                             u"\f",
                                             u"+",
                                             u"-",
                                             u" -",
                                             u"+-",
                                             u"--",
                                             u"\u3000",
                                             std::u16string(1, u'\0'),
                                             u"a"};
    static const std::u16string kAfter[] = {
        u"",    u"",      u"", u"abc", u" 5", u"\uFF11", u"\U0001F600", u".5", std::u16string(u"\0009", 2),
        u"\n1", u"\u5024"};
    std::u16string number;
    switch (Below(4)) {
      case 0: number = kNumbers[Below(sizeof kNumbers / sizeof kNumbers[0])]; break;
      case 1: {
        const std::uint32_t digits = 1 + Below(12);
        for (std::uint32_t i = 0; i < digits; ++i) number += static_cast<char16_t>(u'0' + Below(10));
        break;
      }
      case 2: number = CountText(static_cast<std::uint32_t>(random_())); break;
      default: {
        static const std::u16string kOdd[] = {u"",
                                              u" ",
                                              u"\uFF11\uFF12\uFF13",
                                              u"\U0001F600\U0001F601",
                                              u"abc",
                                              u"\u5024\u306E\u7DE8\u96C6",
                                              u"\uFF71\uFF72"};
        number = kOdd[Below(sizeof kOdd / sizeof kOdd[0])];
      }
    }
    return kBefore[Below(sizeof kBefore / sizeof kBefore[0])] + number +
           kAfter[Below(sizeof kAfter / sizeof kAfter[0])];
  }

 private:
  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(random_() % n); }

  std::mt19937_64 random_;
};

}  // namespace model
