#pragma once

#include "graphics/device.h"
#include "graphics/line_types.h"

namespace punkta {

/// Draws on the graphics screen, whose world window the caller has set in plotter units.
class ScreenDevice final : public Device {
 public:
  ScreenDevice(Screen& screen, FinePoint offset, LineTypeTable line_types = StandardLineTypes());

  bool is_screen() const override { return true; }
  void SelectPen(int pen) override { colour_ = ColourNumber(pen); }
  void SetLineType(int line_type) override;
  void PenUpDown(bool /*down*/) override {}
  void PlotCircle(PlotterPoint centre, PlotterUnits radius) override;

 private:
  void Move(PlotterPoint to, MoveColour colour) override;
  void Draw(PlotterPoint to, Stroke stroke) override;

  LineTypeTable line_types_;
  Colour colour_ = Colour::kWhite;
  LineMask mask_ = LineMask::kSolid;
  WorldPoint current_{};
};

/// A point of a device or of the paper as a point of the screen's world window.
template <class Point>
WorldPoint InWorld(Point point) {
  return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

}  // namespace punkta
