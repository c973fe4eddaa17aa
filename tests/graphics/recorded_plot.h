#pragma once

#include <string>

#include "graphics/hpgl_device.h"
#include "support/pen_path.h"
#include "support/scripted_host.h"

namespace punkta {

/// A plot file in memory. Its default diagonal makes the pattern lengths come out as they stand in the table.
struct RecordedPlot {
  explicit RecordedPlot(const PlotterSetup& setup = {}, const ScalingPoints& scaling = {{0, 0}, {11604, 15472}})
      : device(sink, host.screen(), setup, scaling) {}

  std::string Path() const { return PenPath(sink.text); }

  ScriptedHost host;
  StringSink sink;
  HpglDevice device;
};

}  // namespace punkta
