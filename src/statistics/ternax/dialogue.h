#pragma once

#include <optional>
#include <string>

#include "charts/presentation.h"
#include "charts/prompts.h"
#include "statistics/ternax/ternary_diagram.h"

namespace punkta::statistics {

struct TernarySetup {
  TernaryColumns columns;
  Marker marker;
};

/// Nothing when the user is leaving.
std::optional<TernarySetup> AskTernarySetup(PlotShell& shell, int column_count);

/// Sets up the hard copies of a run. Rotation is asked for only on the way to the plotter; a plot file takes the last
/// answer given.
class RotationQuestion {
 public:
  explicit RotationQuestion(Console& console) : console_(console) {}

  PlotterSetup operator()(HardCopyKind kind);

 private:
  Console& console_;
  bool rotate_ = false;
};

/// The line under a finished diagram, which tells how many records are missing from it.
std::string ClosingLine(const TernaryDiagram& diagram);

}  // namespace punkta::statistics
