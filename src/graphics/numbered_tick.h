#pragma once

#include <string_view>

#include "graphics/stroke_font.h"

namespace punkta {

/// The lettering of a scale's numbers, and the room that each of their characters gets.
inline constexpr TextStyle kScaleNumberStyle{.width = {51}, .height = {71}};
inline constexpr Inches kRoomForADigit{0.07F};

/// Which of a plot's two upright scales. Ticks and numbers lie on the outside.
enum class ScaleSide { kLeft, kRight };

/// Draws a tick of 100 plotter units outwards from a point of an upright scale, always from left to right, and `number`
/// 100 units beyond its outer end. On the left `number` is given `kRoomForADigit` for each character, so that it ends
/// there.
void DrawNumberedTick(Device& device, const StrokeFont& font, InchPoint on_scale, std::string_view number,
                      ScaleSide side);

}  // namespace punkta
