/*
 * Works out where a label starts and which way it runs, then draws it there. The anchor is the
 * alternate position if there is one, otherwise the symbol, and only the latter needs a gap to
 * clear the mark.
 */
#include "posting/label.h"

namespace punkta::posting {
namespace {

bool PointsRight(int angle) { return (angle >= 0 && angle <= 90) || (angle >= 270 && angle <= 360); }

float DistanceFromAnchor(const Label& label, float width) {
  if (PointsRight(label.angle)) return label.alternate ? 0 : 0.5F * label.symbol_size + 1.25F * width;
  // Counts 1.5 widths for each character. At 180 degrees, four characters of width 40 by a symbol
  // of size 100 give 240 + 50 + 30 = 320: the text starts 320 units left of the symbol, runs at 0
  // degrees and ends 80 short of it.
  const float length = 1.5F * static_cast<float>(label.text.size()) * width;
  return label.alternate ? length : length + 0.5F * label.symbol_size + 0.75F * width;
}

}  // namespace

LabelPlace PlaceLabel(const Label& label, PlotterUnits character_width) {
  const Degrees angle{static_cast<float>(label.angle)};
  const PlotterPoint anchor = label.alternate.value_or(label.symbol);
  const float distance = DistanceFromAnchor(label, static_cast<float>(character_width.value));
  return {Rounded({static_cast<float>(anchor.x) + Cosine(ToRadians(angle)) * distance,
                   static_cast<float>(anchor.y) + Sine(ToRadians(angle)) * distance}),
          PointsRight(label.angle) ? angle : Degrees{angle.value - 180}};
}

void PostLabel(Device& device, const StrokeFont& font, const Label& label, TextStyle style) {
  const LabelPlace place = PlaceLabel(label, style.width);
  style.angle = place.text_angle;
  device.PenUp();
  device.SetLineType(0);
  if (label.alternate) device.PlotMove(label.symbol);
  device.PlotMove(place.start);
  PlotText(device, font, place.start, label.text, style);
}

}  // namespace punkta::posting
