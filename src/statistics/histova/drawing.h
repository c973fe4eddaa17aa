#pragma once

#include "graphics/stroke_font.h"
#include "statistics/histova/histogram.h"

namespace punkta::statistics {

/// Draws axes, bars and titles, and puts the pen away. The bars are hatched in the bar pen, and outlined in it on the
/// screen and in pen 1 on paper.
void DrawHistogram(Device& device, const StrokeFont& font, const Histogram& histogram, int bar_pen);

}  // namespace punkta::statistics
