#pragma once

#include <functional>
#include <span>

#include "charts/value_scratch.h"
#include "shell/plot_shell.h"
#include "shell/point_data.h"
#include "shell/title_screen.h"

namespace punkta {

enum class SymbolLoading { kAnnounced, kSilent, kNone };

/// A point-data file whose header has been read and checked.
struct ChartInput {
  ItemReader file;
  PointDataHeader header;
  LocationKind location_kind;
};

/// The start of a chart program: title screen, symbol set, font 0, and the point-data file as far as its header.
ChartInput StartProgram(PlotShell& shell, const Title& title, SymbolLoading symbols = SymbolLoading::kAnnounced);

/// Copies every record's values into a new scratch file, showing each record to `inspect` on the way.
ValueScratch LoadValues(Shell& shell, ChartInput input,
                        const std::function<void(std::span<const float>)>& inspect = {});

/// Leaves the graphics screen for a cleared text screen, white on blue. Unlike `PlotShell::ShowTextScreen`, it does so
/// whatever the monitor.
void ReturnToTextScreen(Screen& screen);

}  // namespace punkta
