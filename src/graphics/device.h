#pragma once

#include <string_view>

#include "graphics/units.h"
#include "platform/screen.h"

namespace punkta {

/// What a move leaves on the screen, where it plots one point.
enum class MoveColour { kBackground, kPen };

/// How a draw looks on the screen. A plotter always draws in the line type last set.
enum class Stroke { kLineType, kSolid };

/// Something to draw on in plotter units: the screen, a plotter or a plot file. It starts with solid lines.
class Device {
 public:
  virtual ~Device() = default;

  virtual bool is_screen() const = 0;

  /// On the screen the pen's number is the colour. Pen 0 puts a plotter's pen away.
  virtual void SelectPen(int pen) = 0;

  /// Colour 15 on the screen, pen 1 elsewhere: the pen of frames, axes and titles.
  void SelectFramePen() { SelectPen(is_screen() ? 15 : 1); }

  /// Changes the colour on the screen only, as for a highlight. A hard copy keeps its pen.
  void SetScreenColour(Colour colour) {
    if (is_screen()) SelectPen(static_cast<int>(colour));
  }

  /// 0 is solid; the others are the rows of the device's `LineTypeTable`.
  virtual void SetLineType(int line_type) = 0;

  virtual void PenUpDown(bool down) = 0;
  void PenUp() { PenUpDown(false); }

  void PlotMove(PlotterPoint to, MoveColour colour = MoveColour::kBackground) { Move(to, colour); }
  void PlotDraw(PlotterPoint to, Stroke stroke = Stroke::kLineType) { Draw(to, stroke); }

  /// A move and a draw.
  void PlotLine(PlotterPoint from, PlotterPoint to) {
    PlotMove(from);
    PlotDraw(to);
  }
  void PlotLine(InchPoint from, InchPoint to) { PlotLine(ToUnits(from), ToUnits(to)); }

  /// A plotter draws it around the pen, so move to `centre` first.
  virtual void PlotCircle(PlotterPoint centre, PlotterUnits radius) = 0;

  /// Where a point of the plot lies on this device.
  PlotterPoint ToUnits(InchPoint point) const {
    return {InchesToPlotterUnits({point.x}, offset_.x), InchesToPlotterUnits({point.y}, offset_.y)};
  }

  /// The inverse of `ToUnits`, for a point of the screen's world window.
  InchPoint DeviceToInches(WorldPoint point) const {
    return {(static_cast<float>(point.x) + offset_.x) / kPlotterUnitsPerInch,
            (static_cast<float>(point.y) + offset_.y) / kPlotterUnitsPerInch};
  }

  /// Tells the user about something that could not be drawn.
  void Warn(std::string_view message) { screen_.WriteLine(message); }

 protected:
  /// `offset` is how far the device's origin lies from the plot's lower left corner.
  Device(Screen& screen, FinePoint offset) : screen_(screen), offset_(offset) {}
  Device(const Device&) = default;

  Screen& screen() { return screen_; }

 private:
  virtual void Move(PlotterPoint to, MoveColour colour) = 0;
  virtual void Draw(PlotterPoint to, Stroke stroke) = 0;

  Screen& screen_;
  FinePoint offset_;
};

}  // namespace punkta
