/*
 * Turns moves, draws and circles into points, lines and circles on the screen's canvas. Position,
 * colour and line mask carry over from call to call, so a draw starts where the last move or draw
 * ended.
 */
#include "graphics/screen_device.h"

#include <array>
#include <utility>

namespace punkta {
namespace {

constexpr std::array kPatternMasks{LineMask{0xCCCC}, LineMask{0xF0F0}, LineMask{0xFF00},
                                   LineMask{0xFF10}, LineMask{0xFFF0}, LineMask{0xFFFE}};

}  // namespace

ScreenDevice::ScreenDevice(Screen& screen, FinePoint offset, LineTypeTable line_types)
    : Device(screen, offset), line_types_(std::move(line_types)) {}

void ScreenDevice::SetLineType(int line_type) {
  // A type without a row gives pattern 0, which has no mask and so ends up solid. The row's length
  // plays no part here.
  const int pattern = FindLineType(line_types_, line_type).value_or(LineType{}).pattern;
  mask_ = pattern >= 1 && pattern <= std::ssize(kPatternMasks) ? kPatternMasks[pattern - 1] : LineMask::kSolid;
}

void ScreenDevice::PlotCircle(PlotterPoint centre, PlotterUnits radius) {
  screen().canvas().DrawCircle(InWorld(centre), radius.value, colour_);
}

void ScreenDevice::Move(PlotterPoint to, MoveColour colour) {
  current_ = InWorld(to);
  screen().canvas().DrawPoint(current_, colour == MoveColour::kPen ? colour_ : Colour::kBlack);
}

void ScreenDevice::Draw(PlotterPoint to, Stroke stroke) {
  // The old position is fetched as the new one is stored, so that successive draws join up.
  const WorldPoint from = std::exchange(current_, InWorld(to));
  screen().canvas().DrawLine(from, current_, colour_, stroke == Stroke::kSolid ? LineMask::kSolid : mask_);
}

}  // namespace punkta
