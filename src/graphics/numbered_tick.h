#pragma once

#include <string_view>

#include "graphics/stroke_font.h"

namespace punkta {

/// The lettering of a scale's numbers, and the room that each of their characters gets.
inline constexpr TextStyle kScaleNumberStyle{.width = {51}, .height = {71}};
inline constexpr Inches kRoomForADigit{0.07F};

/// Which of a plot's two upright scales. Ticks and numbers lie on the outside.
enum class ScaleSide { kLeft, kRight };

/// Draws a tick at a point of an upright scale, from left to right, and `number` beyond it.
void DrawNumberedTick(Device& device, const StrokeFont& font, InchPoint on_scale, std::string_view number,
                      ScaleSide side);

}  // namespace punkta
