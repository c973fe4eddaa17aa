#pragma once

#include <optional>

#include "projection/projection.h"

namespace punkta {

/// The first item of a projection parameters file.
enum class ProjectionCode {
  kUniversalTransverseMercator = 1,
  kAlbers,
  kLambertConformal,
  kMercator,
  kPolyconic,
  kTransverseMercator,
  kObliqueMercator,
  kEquidistantConic,
  kVanDerGrinten,  ///< This one and those after it are of a sphere only.
  kStereographic,
  kOrthographic,
  kAzimuthalEquidistant,
  kLambertAzimuthal,
};

/// Nothing for a number that is no code, or one that `options` do not allow.
inline std::optional<ProjectionCode> AllowedCode(int number, ProjectionOptions options) {
  const auto code = static_cast<ProjectionCode>(number);
  if (number < 1 || number > options.highest_code || code > ProjectionCode::kLambertAzimuthal) return std::nullopt;
  return code;
}

}  // namespace punkta
