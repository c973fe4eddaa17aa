/*
 * Draws one tick of an upright scale with its number, mirrored for the left and right scales.
 */
#include "graphics/numbered_tick.h"

namespace punkta {
namespace {

// In plotter units.
constexpr int kTickLength = 100;
constexpr int kGap = 100;

}  // namespace

void DrawNumberedTick(Device& device, const StrokeFont& font, InchPoint on_scale, std::string_view number,
                      ScaleSide side) {
  const bool left = side == ScaleSide::kLeft;
  const PlotterPoint start = device.ToUnits(on_scale) + PlotterPoint{left ? -kTickLength : 0, 0};
  device.PlotLine(start, start + PlotterPoint{kTickLength, 0});
  const int room = InchesToPlotterUnits({static_cast<float>(number.size()) * kRoomForADigit.value}, 0);
  // On the left a number of 3 characters gets 0.21 inch, and starts that far plus the gap before
  // the outer end.
  PlotText(device, font, start + PlotterPoint{left ? -room - kGap : kTickLength + kGap, 0}, number, kScaleNumberStyle);
}

}  // namespace punkta
