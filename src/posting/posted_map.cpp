/*
 * Turns stored records into sites on one surface and draws them with the classes of one variable
 * block. Site() looks up position, value and class, PostRecords() filters the sites and sets the
 * pen, and DrawSite() draws the symbol and passes labelled ones on to DrawLabel(). The map holds
 * references to the data file, block and font, so these must outlive it, and changes to the
 * scratch file show at the next read.
 */
#include "posting/posted_map.h"

#include <string>

#include "formats/number_form.h"
#include "formats/output_template.h"
#include "maps/status_line.h"
#include "posting/label.h"

namespace punkta::posting {

std::optional<PostedSite> PostedMap::Site(std::int32_t record) const {
  const PostingRecord stored = file_.sites.PostingScratchRead(record);
  if (stored.excluded) return std::nullopt;
  const InchPoint position = file_.sheet().MapToInches(stored.position);
  // Column 0 means that no variable is posted: every site takes the first class, and its label
  // shows the id in place of a value.
  if (block_.column == 0) return PostedSite{stored, position, std::nullopt, &block_.classes.front()};
  const float value = file_.sites.Value(record, block_.column);
  return PostedSite{stored, position, value, block_.ClassOf(value)};
}

void PostedMap::PostRecords(Console& console) const {
  const OutputTemplate progress(R"(#### \             \)", Overflow::kWiden);
  const Box<InchPoint> window = file_.sheet().window();
  std::string line;
  ShowPauseHint(console);
  for (std::int32_t record = 1; record <= file_.sites.record_count(); ++record) {
    const std::optional<PostedSite> site = Site(record);
    // The window is tested in map inches and the view in device units. A hard copy has no view, so
    // only the window limits it.
    if (site && ClipOutcode(site->position, window) == 0 &&
        surface_.Shows(surface_.InchesToDeviceUnits(site->position))) {
      line.clear();
      progress.AppendTo(line, {record, site->stored.id});
      ShowPrompt(console, line);
      // A site whose value falls in no class is still named on the prompt line, but nothing is
      // drawn for it.
      if (site->look != nullptr) {
        surface_.device.SelectPen(site->look->pen);
        DrawSite(*site);
      }
    }
    // Asked for each record, even one that is skipped, so the keys also respond during a long run
    // of sites out of sight.
    if (console.PauseKeyHandler()) return;
  }
}

// Expects a site with a class, since `look` is used without a test, and the class's pen already
// selected.
void PostedMap::DrawSite(const PostedSite& site) const {
  DrawSymbol(surface_.device, surface_.InchesToDeviceUnits(site.position), site.look->symbol);
  if (site.look->labelled) DrawLabel(site);
}

void PostedMap::DrawLabel(const PostedSite& site) const {
  // Has to live until PostLabel returns, because the label only holds a view of it.
  const std::string text = site.value ? PlainForm(*site.value) : std::string(site.stored.id);
  Label label{.text = text,
              .symbol = surface_.InchesToDeviceUnits(site.position),
              .symbol_size = site.look->size,
              .angle = site.stored.angle};
  // The map's own origin counts as no alternate position, like 0, 0 in the data.
  const InchPoint alternate =
      site.stored.has_alternate() ? file_.sheet().MapToInches(site.stored.alternate) : InchPoint{};
  if (alternate != InchPoint{}) label.alternate = surface_.InchesToDeviceUnits(alternate);
  PostLabel(surface_.device, font_, label, file_.head.posting_style);
}

void PostedMap::DrawTitle() const {
  if (!file_.title.drawn) return;
  Device& device = surface_.device;
  const PlotterPoint start = surface_.InchesToDeviceUnits(file_.title.start);
  // A copy, so the title's angle does not reach the style that the labels use.
  TextStyle style = file_.head.posting_style;
  style.angle = file_.title.angle;
  device.SelectFramePen();
  device.PenUp();
  device.PlotMove(start);
  PlotText(device, font_, start, block_.comment, style);
}

}  // namespace punkta::posting
