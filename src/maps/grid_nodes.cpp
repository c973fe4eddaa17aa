/*
 * Turns a grid step into the paper positions of the crossings, for a cartesian grid or for lines
 * of latitude and longitude. AskGridNodes repeats AskOnce, which chooses the builder by whether
 * the sheet has a projection; the builder lists the line values of both directions, and
 * ForEachNode pairs them for conversion to inches. An empty optional means a refused step and
 * leads to another question, whereas an empty vector counts as an answer.
 */
#include "maps/grid_nodes.h"

#include <cmath>
#include <utility>

#include "formats/steps.h"

namespace punkta {
namespace {

constexpr double kSecondsPerDegree = 3600;

/// Calls `visit` with every pair of an outer and an inner value. False, with no call, when the pairs are too many.
template <class Real, class Visit>
bool ForEachNode(const std::optional<std::vector<Real>>& outer, const std::optional<std::vector<Real>>& inner,
                 Visit visit) {
  // The product is tested before the first visit, so a refused step costs no projecting. Lists of
  // 2000 and 600 values may each be acceptable, yet their 1200000 pairs are too many.
  if (!outer || !inner || outer->size() * inner->size() > kMaxSteps) return false;
  for (const Real first : *outer) {
    for (const Real second : *inner) visit(first, second);
  }
  return true;
}

std::optional<std::vector<InchPoint>> AskOnce(Console& console, const Prompt& prompt, const MapSheet& sheet,
                                              GridPrecision precision) {
  if (sheet.projection() != nullptr) {
    const auto [degrees, minutes, seconds] = console.Ask<double, double, double>(prompt);
    // The step is rounded to whole seconds: 0, 2, 30 gives 150. A step of 0.4 seconds becomes 0,
    // which GraticuleNodes refuses.
    return GraticuleNodes(sheet, RoundToEven(degrees * kSecondsPerDegree + minutes * 60 + seconds));
  }
  // The type asked for also selects the template, so the step is read and the lines are computed
  // in the same precision.
  if (precision == GridPrecision::kSingle) return GridNodes(sheet, console.Ask<float>(prompt));
  return GridNodes(sheet, console.Ask<double>(prompt));
}

}  // namespace

template <class Real>
std::optional<std::vector<InchPoint>> GridNodes(const MapSheet& sheet, Real step) {
  if (step <= 0) return std::nullopt;
  // Starts on the multiple at or below `low` and ends one past the multiple at or below `high`.
  // With step 10, 12 to 47 becomes 10 to 50, and a `high` of exactly 50 gives 60.
  const auto lines = [step](double low, double high) {
    return SteppedValues<Real>(std::floor(static_cast<Real>(low) / step) * step,
                               (std::floor(static_cast<Real>(high) / step) + 1) * step, step);
  };
  const auto [low, high] = sheet.limits().box;
  std::vector<InchPoint> nodes;
  const auto add = [&](Real x, Real y) { nodes.push_back(sheet.MapToInches({x, y})); };
  if (!ForEachNode(lines(low.x, high.x), lines(low.y, high.y), add)) return std::nullopt;
  return nodes;
}

// The template's body is visible only here, so another type of step needs its own instantiation.
template std::optional<std::vector<InchPoint>> GridNodes(const MapSheet&, float);
template std::optional<std::vector<InchPoint>> GridNodes(const MapSheet&, double);

std::optional<std::vector<InchPoint>> GraticuleNodes(const MapSheet& sheet, int step) {
  if (step <= 0) return std::nullopt;
  // Rounding to whole seconds first keeps a tiny error in the degrees from dropping a value to the
  // line below. The floating division lets floor go west for negative values: -105.25 degrees is
  // -378900 seconds, and a step of 3600 gives -106 * 3600, not -105 * 3600.
  const auto at_or_below = [step](double degrees) {
    return std::floor(RoundToEven(degrees * kSecondsPerDegree) / static_cast<double>(step)) * step;
  };
  // Unlike the cartesian grid, this ends at or below `high`, with no extra step.
  const auto lines = [&](double low, double high) {
    return SteppedValues<double>(at_or_below(low), at_or_below(high), step);
  };
  const auto [low, high] = sheet.geographic_box();
  std::vector<InchPoint> nodes;
  const auto add = [&](double latitude, double longitude) {
    const auto node =
        sheet.projection()->Project(GeoPoint{latitude / kSecondsPerDegree, longitude / kSecondsPerDegree});
    if (node.ok()) nodes.push_back(sheet.MapToInches(node.point));
  };
  if (!ForEachNode(lines(low.latitude, high.latitude), lines(low.longitude, high.longitude), add)) return std::nullopt;
  return nodes;
}

std::vector<InchPoint> AskGridNodes(Console& console, const MapSheet& sheet, GridPrecision precision) {
  const Prompt prompt =
      OnPromptLine(sheet.projection() != nullptr ? "ENTER DELTA(DD,MM,SS): " : "ENTER DELTA(INCHES): ");
  while (true) {
    if (auto nodes = AskOnce(console, prompt, sheet, precision)) return *std::move(nodes);
    console.Refuse(prompt, "STEP IS NOT ABOVE ZERO OR GIVES MORE THAN 1000000 MARKS");
  }
}

}  // namespace punkta
