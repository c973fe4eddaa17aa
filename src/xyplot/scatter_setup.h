#pragma once

#include <cstdint>

#include "charts/prompts.h"
#include "charts/value_scratch.h"
#include "xyplot/axis.h"

namespace punkta::xyplot {

/// A record's values on the two axes.
struct PlottedPair {
  float x, y;
};

/// All that the user has said about one plot.
struct ScatterSetup {
  AxisSetting x, y;
  Marker marker;

  /// Of the whole plot, margins included.
  InchPoint size() const { return {x.end() + kOrigin, y.end() + kOrigin}; }

  /// A pair outside the ranges of the axes lies outside the frame.
  InchPoint PositionOf(PlottedPair pair) const { return {x.PositionOf(pair.x), y.PositionOf(pair.y)}; }
};

/// Calls `use` with the pair of every record, in the order of the file.
template <class Use>
void ForEachPair(const ValueScratch& data, const ScatterSetup& setup, Use use) {
  for (std::int32_t record = 1; record <= data.record_count(); ++record) {
    use(PlottedPair{setup.x.Plotted(data.ScratchRead(record, setup.x.column)),
                    setup.y.Plotted(data.ScratchRead(record, setup.y.column))});
  }
}

}  // namespace punkta::xyplot
