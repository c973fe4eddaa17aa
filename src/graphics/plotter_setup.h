#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "formats/text.h"
#include "graphics/line_types.h"
#include "graphics/units.h"
#include "platform/console.h"
#include "platform/port.h"

namespace punkta {

/// How a hard copy is to be made. The defaults are those of the chart programs.
struct PlotterSetup {
  bool rotate = false;
  float pen_velocity = 25;
  float pen_force = 2;
  LineTypeTable line_types = StandardLineTypes();
  std::chrono::milliseconds pause{100};    ///< after each step of a real plotter's set-up
  bool window_reset_on_two_lines = false;  ///< a plot file gets "IP;" and "IW;" in place of "IP;IW;"
  PlotterUnits origin_shift{0};            ///< moves the whole plot right and up
};

/// P1 and P2, the corners of the plotter's drawing area.
struct ScalingPoints {
  FinePoint p1, p2;
  friend bool operator==(const ScalingPoints&, const ScalingPoints&) = default;

  float Diagonal() const;

  /// Whether they span a diagonal of at least one plotter unit, that line patterns can be measured by.
  bool usable() const;
};

/// Resets a plotter and asks for the size of its buffer, which shows that it is listening.
inline constexpr std::string_view kHandshake = "IN;\x1B.L";

/// Sends one line and returns the first `count` numbers of the reply. A reply without them is error 57.
std::vector<float> AskPlotter(Port& port, std::string_view request, int count = 1);

/// Sets up a plotter, and returns the scaling points that it reports.
ScalingPoints InitPlotter(Port& port, Console& console, const PlotterSetup& setup);

/// Starts a plot file.
void InitPlotter(TextSink& file, const PlotterSetup& setup);

/// The middle of a plotter's set-up: rotation, the default window, and the scaling points that result.
ScalingPoints OrientPlotter(Port& port, Console& console, const PlotterSetup& setup);

/// The end of every set-up: character set, pen velocity and pen force.
void SendPenSettings(TextSink& sink, const PlotterSetup& setup);

}  // namespace punkta
