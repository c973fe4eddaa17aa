/*
 * Writes the grid lines and data points of a ternary diagram as map records, inside the callback
 * handed to `OfferMapBase`.
 */
#include "statistics/ternax/export.h"

#include "charts/presentation.h"

namespace punkta::statistics {

void ExportTernaryToMapBase(Shell& shell, const TernaryDiagram& diagram, const Marker& marker) {
  static constexpr Feature kGridLine{92};
  OfferMapBase(shell, kTernaryPlotSize, [&](MapBase& base) {
    for (const GridSegment& segment : TernaryGrid()) base.WriteMapRecord(kGridLine, segment);
    // A point is a record of one position, a grid line one of two.
    for (const InchPoint point : diagram.points) base.WriteMapRecord(marker.AsFeature(), {point});
  });
}

}  // namespace punkta::statistics
