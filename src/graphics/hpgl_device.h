#pragma once

#include "formats/output_template.h"
#include "formats/text.h"
#include "graphics/device.h"
#include "graphics/plotter_setup.h"

namespace punkta {

/// Whether the coordinates of a move count from the origin ("PA") or from the pen ("PR").
enum class Addressing { kAbsolute, kRelative };

/// Draws by writing HP-GL, one command to a line, to a plotter or a plot file that has been set up.
class HpglDevice final : public Device {
 public:
  /// A plotter whose P1 is negative has its origin in the middle of the paper; the plot still starts in the corner.
  HpglDevice(TextSink& sink, Screen& screen, const PlotterSetup& setup, const ScalingPoints& scaling);

  bool is_screen() const override { return false; }
  void SelectPen(int pen) override;
  void SetLineType(int line_type) override;
  void PenUpDown(bool down) override;
  void PlotCircle(PlotterPoint centre, PlotterUnits radius) override;

 private:
  void Move(PlotterPoint to, MoveColour colour) override;
  void Draw(PlotterPoint to, Stroke stroke) override;

  TextSink& sink_;
  LineTypeTable line_types_;  // lengths in percent of the diagonal from P1 to P2
  OutputTemplate line_type_command_{"LT ##, ###.###;", Overflow::kWiden};
};

/// Writes the line that takes the pen to `to`, up or down as it is: "PA 100,-7;".
void SendPosition(TextSink& sink, PlotterPoint to, Addressing addressing = Addressing::kAbsolute);

}  // namespace punkta
