#pragma once

#include <optional>

#include "graphics/screen_device.h"

namespace punkta::posting {

/// A device, and where the map lies on it.
struct MapSurface {
  Device& device;
  InchPoint offset{};                   ///< of the map on a hard copy
  std::optional<Box<WorldPoint>> view;  ///< the part of the map that is on the screen; a hard copy has all of it

  PlotterPoint InchesToDeviceUnits(InchPoint on_map) const { return device.ToUnits(on_map + offset); }

  /// Whether a point of the device lies in the part of the map that is shown, border included.
  bool Shows(PlotterPoint point) const { return !view || ClipOutcode(InWorld(point), *view) == 0; }
};

}  // namespace punkta::posting
