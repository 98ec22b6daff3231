/*
 * Compares what the main window shows before and after a handler runs and passes the difference to
 * Announce as one text. AnnounceChangesOf drives this: it takes a snapshot with ShownWindow, runs
 * the handler, takes another and lets ChangesToAnnounce word the result. The window as last
 * announced stays in gLastAnnounced between runs, so that text typed since then can be told with a
 * later change. ForgetAnnounced clears that state when its form goes.
 */
#include "platform/announcement.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <tuple>

#include "platform/application.hpp"
#include "platform/form.hpp"

namespace platform {
namespace {

constexpr const char* kBetweenChanges = "、";
constexpr const char* kLabelGone = " 終了";
constexpr const char* kEmptyBox = "空欄";

struct AnnouncedWindow {
  // Only compared, never dereferenced; a stale address could match a later form created in the
  // same place.
  const TForm* form = nullptr;
  TShownWindow shown;
};
AnnouncedWindow gLastAnnounced;
int gRunDepth = 0;

std::optional<TShownItem> ItemOf(const TControl& control) {
  if (const auto* edit = dynamic_cast<const TEdit*>(&control))
    return TShownItem{edit->AccessibleName, edit->Text, false, edit->Visible};
  if (const auto* label = dynamic_cast<const TLabel*>(&control))
    return TShownItem{label->Caption, String(), true, label->Visible};
  return std::nullopt;
}

std::string Spoken(const TShownItem& item) {
  if (item.isLabel) return item.shown ? item.name.Utf8() : item.name.Utf8() + kLabelGone;
  return item.name.Utf8() + " " + (item.text.IsEmpty() ? std::string(kEmptyBox) : item.text.Utf8());
}

}  // namespace

TShownWindow ShownWindow(const TForm& form) {
  std::vector<std::pair<TPlace, TShownItem>> placed;
  for (const auto& control : form.Controls())
    if (std::optional<TShownItem> item = ItemOf(*control)) placed.emplace_back(PlaceOf(*control), *item);
  // Snapshots are compared by index, so the order must be repeatable: controls at the same place
  // keep their creation order.
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first.top, a.first.left) < std::tie(b.first.top, b.first.left);
  });
  TShownWindow shown;
  for (auto& [place, item] : placed) shown.push_back(std::move(item));
  return shown;
}

String ChangesToAnnounce(const TShownWindow& lastAnnounced, const TShownWindow& before,
                         const TShownWindow& after) {
  // Typing alone ends here even where it differs from lastAnnounced; it waits for a run that
  // changes something.
  if (before == after) return String();
  std::string spoken;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const TShownItem& now = after[i];
    const bool changedByRun = i >= before.size() || !(before[i] == now);
    // If "3" was typed into a box last announced as empty, before and after both hold "3" and only
    // this test catches it.
    const bool changedSinceTold = i < lastAnnounced.size() && !(lastAnnounced[i] == now);
    if (!changedByRun && !changedSinceTold) continue;
    // A hidden box says nothing; a label's going away is the change itself.
    if (!now.isLabel && !now.shown) continue;
    if (!spoken.empty()) spoken += kBetweenChanges;
    spoken += Spoken(now);
  }
  return String(std::move(spoken));
}

void AnnounceChangesOf(const std::function<void()>& run) noexcept {
  TForm* form = gRunDepth == 0 ? Application->MainForm() : nullptr;
  TShownWindow before;
  try {
    if (form) before = ShownWindow(*form);
  } catch (const std::exception&) {
    form = nullptr;  // nothing to compare with: the run goes on unannounced
  }
  ++gRunDepth;
  // An exception leaving run would end the program, since this function is noexcept; CallHandler
  // therefore passes a run wrapped in CallGuarded.
  run();
  --gRunDepth;
  if (!form) return;
  try {
    TShownWindow after = ShownWindow(*form);
    // This may refer into gLastAnnounced itself, so the changes must be worded before
    // gLastAnnounced is overwritten below.
    const TShownWindow& told = gLastAnnounced.form == form ? gLastAnnounced.shown : before;
    const String changes = ChangesToAnnounce(told, before, after);
    if (changes.IsEmpty()) return;
    gLastAnnounced = {form, std::move(after)};
    Announce(*form, changes);
  } catch (const std::exception&) {
    // Unannounced: the window itself shows the change all the same.
  }
}

void ForgetAnnounced(const TForm& form) noexcept {
  if (gLastAnnounced.form == &form) gLastAnnounced = {};
}

}  // namespace platform
