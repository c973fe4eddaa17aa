#include "posting/registration.h"

#include <cmath>

namespace punkta::posting {
namespace {

/// A side that reaches less than this share of its length along an axis is no measure of the stretch along that axis.
constexpr double kLeastReach = 0.5;

bool AreDistinct(const RegistrationCorners& corners) {
  const auto& [northwest, southwest, southeast] = corners;
  return northwest != southwest && southwest != southeast && southeast != northwest;
}

}  // namespace

std::optional<Registration> Registration::Between(const RegistrationCorners& recorded,
                                                  const RegistrationCorners& digitised) {
  if (!AreDistinct(recorded) || !AreDistinct(digitised)) return std::nullopt;
  return Registration(recorded, digitised);
}

Registration::Registration(const RegistrationCorners& recorded, const RegistrationCorners& digitised)
    : from_(recorded.southwest), to_(digitised.southwest) {
  const auto bearing = [](Vector side) { return std::atan2(side.x, side.y); };
  const auto length = [](Vector side) { return std::hypot(side.x, side.y); };

  const Vector south = Side(from_, recorded.southeast), found_south = Side(to_, digitised.southeast);
  const Vector west = Side(from_, recorded.northwest), found_west = Side(to_, digitised.northwest);
  const double turn = bearing(found_south) - bearing(south);
  sine_ = std::sin(turn);
  cosine_ = std::cos(turn);

  const Vector reach{Turned(south).x, Turned(west).y};
  if (std::abs(reach.x) >= kLeastReach * length(south) && std::abs(reach.y) >= kLeastReach * length(west)) {
    stretch_after_turn_ = {found_south.x / reach.x, found_west.y / reach.y};
  } else {
    // Near a quarter turn each side lies along the other axis, so its factor must act before the turn.
    stretch_before_turn_ = {length(found_south) / length(south), length(found_west) / length(west)};
  }
}

PlotterPoint Registration::operator()(PlotterPoint recorded) const {
  const Vector offset = Side(from_, recorded);
  const Vector turned = Turned({offset.x * stretch_before_turn_.x, offset.y * stretch_before_turn_.y});
  return {RoundToEven(turned.x * stretch_after_turn_.x + to_.x), RoundToEven(turned.y * stretch_after_turn_.y + to_.y)};
}

Registration::Vector Registration::Side(PlotterPoint from, PlotterPoint to) {
  return {static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y};
}

Registration::Vector Registration::Turned(Vector side) const {
  return {side.x * cosine_ + side.y * sine_, side.y * cosine_ - side.x * sine_};
}

}  // namespace punkta::posting
