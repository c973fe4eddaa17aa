#pragma once

#include <optional>

#include "graphics/units.h"

namespace punkta::posting {

/// Three corners of a map on the plotter.
struct RegistrationCorners {
  PlotterPoint northwest, southwest, southeast;
};

/// Takes a plot from where it was recorded to where a printed map lies: turned about the south-west corner until the
/// southern sides agree, and stretched by one factor for each of the two sides. The factors act along the plotter's
/// axes while the sides lie within 60 degrees of those, and otherwise along the map's own.
class Registration {
 public:
  /// Nothing when two of the recorded, or two of the digitised corners coincide.
  static std::optional<Registration> Between(const RegistrationCorners& recorded, const RegistrationCorners& digitised);

  /// Where a recorded position lies on the printed map, to the nearest plotter unit (halves to even).
  PlotterPoint operator()(PlotterPoint recorded) const;

 private:
  struct Vector {
    double x, y;
  };

  Registration(const RegistrationCorners& recorded, const RegistrationCorners& digitised);

  static Vector Side(PlotterPoint from, PlotterPoint to);
  Vector Turned(Vector side) const;

  PlotterPoint from_, to_;  // the south-west corners
  double sine_, cosine_;
  Vector stretch_before_turn_{1, 1}, stretch_after_turn_{1, 1};
};

}  // namespace punkta::posting
