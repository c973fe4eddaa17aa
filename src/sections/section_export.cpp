/*
 * Offers a finished section to the user for saving, and writes it as coded records of points in
 * paper inches. It takes the same geometry as the drawing, so the saved lines match the drawn
 * ones. The vertical scale is passed beside it because the geometry keeps only heights, not the
 * values they stand for.
 */
#include "sections/section_export.h"

#include "shell/map_base_prompt.h"

namespace punkta::sections {
namespace {

constexpr float kFrameCode = 91;
constexpr float kTickCode = 92;
constexpr float kMarkerCode = 192;
constexpr int kLayerCodeBase = 400;  // a layer's code is this plus its column; a profile line's is its column

constexpr float kTickLength = 0.1F;

void WriteFeatures(MapBase& base, const SectionGeometry& section, const VerticalScale& scale) {
  const float left = kMargin;
  const float right = section.right;
  // The path goes down the left side, along the base and up the right side, and leaves the top
  // open.
  base.WriteMapRecord({kFrameCode}, {{left, section.top}, {left, 0}, {right, 0}, {right, section.top}});
  for (const Tick& tick : section.ticks) {
    base.WriteMapRecord({kTickCode}, {{left - kTickLength, tick.y}, {left, tick.y}});
  }
  for (const Tick& tick : section.ticks) {
    base.WriteMapRecord({kTickCode}, {{right, tick.y}, {right + kTickLength, tick.y}});
  }
  // Each marker pairs a scale value with its height, which ties the inches of the traces to the
  // units of the data.
  base.WriteMapRecord({kMarkerCode, scale.minimum}, {InchPoint{right, 0}});
  base.WriteMapRecord({kMarkerCode, scale.maximum}, {InchPoint{right, section.top}});

  // A row for column 3 gets code 403 in a stacked section and code 3 in a profile.
  const int code_base = section.type == SectionType::kStacked ? kLayerCodeBase : 0;
  for (const Trace& trace : section.traces) {
    base.WriteMapRecord({static_cast<float>(code_base + trace.row.column)}, trace.points);
  }
}

}  // namespace

void ExportSection(Shell& shell, const SectionGeometry& section, const VerticalScale& scale) {
  const Prompt offer = OnPromptLine(Marked("DO YOU WANT TO SAVE SECTION TO A KARTEX DATA BASE?(y/N): "));
  // Only "N" leaves here; every other answer goes on to the save.
  if (shell.console.AskChoice(offer, "N") == "N") return;
  MapBase base = AskMapBase(shell, section.size);
  WriteFeatures(base, section, scale);
  base.Close();
}

}  // namespace punkta::sections
