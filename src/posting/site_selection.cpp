/*
 * Has a point picked on the map and walks the records in order, offering the sites that lie near
 * enough to it for their labels to be turned or moved. SelectSites does the pick and the walk,
 * while one Selection carries the dialogue from site to site and answers with a Search value. An
 * edit goes into the data file first and is read back from there before the label is redrawn, so
 * the screen follows what is stored. Drawing uses the map's own device, whose colour or pen has to
 * be set before the site or label is drawn.
 */
#include "posting/site_selection.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "formats/number_form.h"
#include "maps/menu_panel.h"
#include "platform/text_screen.h"
#include "posting/site_edits.h"

namespace punkta::posting {
namespace {

// Five rows for the five texts of ShowSitePanel. A sixth text would land on row 21, which
// ClearSitePanel does not blank.
constexpr int kFirstSiteRow = 16, kLastSiteRow = 20;
constexpr std::size_t kShownIdLength = 11;

// The end applies to the whole walk over the records, not just to the site on offer.
enum class Search { kGoOn, kEnd };

Inches Distance(InchPoint a, InchPoint b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return {std::sqrt(dx * dx + dy * dy)};
}

void ShowSitePanel(Screen& screen, std::int32_t record, const PostedSite& site) {
  ClearSitePanel(screen);
  int row = kFirstSiteRow;
  for (const std::string& text :
       {GeneralForm(record), std::string(site.stored.id.substr(0, kShownIdLength)), GeneralForm(site.stored.angle),
        site.value ? GeneralForm(*site.value) : "", std::string(site.stored.has_alternate() ? "ALT.POST" : "")}) {
    // The longest numbers start a column early, or they would wrap into the map.
    screen.WriteAt({row++, std::min(kPanelColumn, kTextColumns + 1 - static_cast<int>(text.size()))}, text);
  }
}

Key AskHotKey(Console& console, std::initializer_list<std::string_view> pieces) {
  console.ClearPromptLine();
  WriteHotKeys(console.screen(), pieces);
  return console.WaitForKey();
}

// Asks for a wider int first, so that an answer such as 40000 can be refused instead of being
// narrowed to another angle. The limits are those of 16 bits, -32768 to 32767; nothing is reduced
// to a full circle.
std::int16_t AskPostingAngle(Console& console) {
  const Prompt prompt = OnPromptLine(Marked("ENTER NEW POSTING ANGLE: "));
  while (true) {
    const int angle = console.Ask<int>(prompt);
    if (std::in_range<std::int16_t>(angle)) return static_cast<std::int16_t>(angle);
    console.Refuse(prompt, "NUMBER TOO LARGE FOR THE POSTING ANGLE");
  }
}

/// The dialogue about the sites near one picked point.
class Selection {
 public:
  Selection(PostingShell& shell, DataFile& file, const PostedMap& map, WorldPoint picked)
      : console_(shell.console),
        picker_(shell.picker),
        file_(file),
        map_(map),
        device_(map.surface().device),
        last_pick_(picked) {}

  Search Offer(std::int32_t record, const PostedSite& site) {
    record_ = record;
    site_ = site;
    ShowSitePanel(console_.screen(), record_, site_);
    // Without a class there is no pen to go back to, so this site is neither highlighted nor open
    // to edits.
    if (site_.look == nullptr) return OfferUnclassified();

    device_.SetScreenColour(Colour::kWhite);
    map_.DrawSite(site_);
    const Search search = site_.look->labelled ? OfferLabelled() : OfferUnlabelled();
    // By now site_ holds any new angle or position, so this pass puts the edited label, not the
    // first one, back into the pen of its class.
    device_.SelectPen(site_.look->pen);
    map_.DrawSite(site_);
    return search;
  }

 private:
  Search OfferUnclassified() {
    console_.Beep(2);
    console_.ShowStatus("VALUE NOT IN GIVEN RANGES. HIT SPACE BAR TO CONTINUE");
    console_.WaitForKey();
    return Search::kGoOn;
  }

  Search OfferUnlabelled() {
    const Key key = AskHotKey(console_, {"SPACE BAR", " TO CONTINUE SEARCH, ", "X", "=EXIT"});
    return key.Is('X') ? Search::kEnd : Search::kGoOn;
  }

  Search OfferLabelled() {
    while (true) {
      const Key key = AskHotKey(console_, {"A", "=MODIFY, ", "SPACE BAR", " TO CONTINUE SEARCH, ", "X", "=EXIT"});
      if (key.Is('X')) return Search::kEnd;
      if (key.Is('A')) Modify();
      // Modify returns on its own X, which leaves only the editing; the search then goes on with
      // the next record.
      if (key.Is('A') || key.Is(' ')) return Search::kGoOn;
      console_.Beep();
    }
  }

  void Modify() {
    while (true) {
      const Key key = AskHotKey(console_, {"A", "=CHANGE ANGLE, ", "B", "=CHANGE LOCATION, ", "X", "=EXIT"});
      if (key.Is('X')) return;
      if (key.Is('A')) {
        ChangeAngle();
      } else if (key.Is('B')) {
        ChangeLocation();
      } else {
        console_.Beep();
      }
    }
  }

  void ChangeAngle() {
    file_.changes_made = true;
    file_.sites.SetAngle(record_, AskPostingAngle(console_));
    ShowEdit();
  }

  void ChangeLocation() {
    file_.changes_made = true;
    console_.ShowStatus(picker_.uses_mouse() ? "PLACE CURSOR ON NEW LOCATION-LEFT BUTTON TO SELECT-RIGHT TO EXIT"
                                             : "USE ARROW KEYS TO NEW LOCATION-ENTER TO SELECT-ESC TO EXIT");
    // The cursor starts at the latest pick, which is the point that opened the search until a
    // label has been placed. Giving up here leaves the label where it was.
    const std::optional<WorldPoint> picked = picker_.PickMapPoint(last_pick_);
    if (!picked) return;
    last_pick_ = *picked;
    // On failure nothing was stored, so the label on the screen still holds and is not redrawn.
    if (MoveLabel(file_, record_, device_.DeviceToInches(*picked))) {
      ShowEdit();
    } else {
      Complain(console_, "THAT LOCATION HAS NO LATITUDE AND LONGITUDE", std::chrono::seconds(3));
    }
  }

  /// Replaces the label on the screen with the one that is now stored.
  void ShowEdit() {
    // The order matters: site_ must still hold the old label while it is painted over in black,
    // and is read again only afterwards. Reading first would blank the new place and leave the old
    // label standing. White keeps the site highlighted until Offer restores its pen.
    device_.SetScreenColour(Colour::kBlack);
    map_.DrawLabel(site_);
    site_.stored = file_.sites.PostingScratchRead(record_);
    device_.SetScreenColour(Colour::kWhite);
    map_.DrawLabel(site_);
    ShowSitePanel(console_.screen(), record_, site_);
  }

  Console& console_;
  PointPicker& picker_;
  DataFile& file_;
  const PostedMap& map_;
  Device& device_;
  WorldPoint last_pick_;
  std::int32_t record_ = 0;  // of the site on offer
  PostedSite site_{};
};

}  // namespace

void SelectSites(PostingShell& shell, DataFile& file, const PostedMap& map, WorldPoint crosshair_start) {
  shell.console.ShowStatus(shell.picker.uses_mouse()
                               ? "PLACE CURSOR ON SYMBOL CLICK LEFT BUTTON TO SELECT RIGHT TO EXIT"
                               : "USE ARROW KEYS TO PLACE CURSOR ON SYMBOL-ENTER TO SELECT-ESC TO EXIT");
  const std::optional<WorldPoint> picked = shell.picker.PickMapPoint(crosshair_start);
  if (!picked) return;
  shell.console.ClearPromptLine();

  // The pick is converted to inches because site positions and the pointing distance are compared
  // in that unit.
  const InchPoint centre = map.surface().device.DeviceToInches(*picked);
  Selection selection(shell, file, map, *picked);
  // Records count from 1, so the last one is included. A site exactly at the pointing distance is
  // offered too, and sites that overlap come up one after another.
  for (std::int32_t record = 1; record <= file.sites.record_count(); ++record) {
    const std::optional<PostedSite> site = map.Site(record);
    if (!site || Distance(site->position, centre).value > file.pointing_distance.value) continue;
    if (selection.Offer(record, *site) == Search::kEnd) return;
  }
}

void ClearSitePanel(Screen& screen) {
  // Starts one column to the left of the panel, since ShowSitePanel lets long numbers begin there.
  ClearTextArea(screen, {kFirstSiteRow, kPanelColumn - 1}, {kLastSiteRow, kTextColumns});
}

}  // namespace punkta::posting
