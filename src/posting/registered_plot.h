#pragma once

#include <string_view>

#include "graphics/plotter_setup.h"
#include "platform/files.h"
#include "posting/registration.h"

// A registered plot is recorded in two files of the current folder, and then replayed onto a printed map.

namespace punkta::posting {

inline constexpr std::string_view kRegisteredPlotFile = "REGIST.HPG";
inline constexpr std::string_view kRegistrationPointsFile = "REGIST.PTS";

/// The paper that a plot was recorded for, and the map's corners on it.
struct RegistrationPoints {
  ScalingPoints paper;
  RegistrationCorners corners;
};

/// P1 and P2 on the first line, then the north-west, south-west and south-east corners, one to a line.
void WriteRegistrationPoints(const Files& files, const RegistrationPoints& points);

/// Has three corners of the printed map digitised, and sends the recorded plot with every position corrected. Moved
/// paper is fatal. Points that cannot be read, or corners that coincide, are reported, and nothing is plotted.
void ReplayRegisteredPlot(Console& console, std::string_view device_string, PlotterSetup setup);

/// Deletes both files, where they are there to delete.
void RemoveRegistrationFiles();

/// Says why a plot is not made, and waits for a key.
void ReportNothingPlotted(Console& console, std::string_view reason);

}  // namespace punkta::posting
