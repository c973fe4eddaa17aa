/*
 * Holds the fixed statuses that the set-up, the formulas and the checks around them return.
 * Success has no entry, because a default status already has the number 0. The messages are views
 * of string literals, which last as long as the program, so a status can be copied freely.
 */
#pragma once

#include "projection/projection.h"

/// Every way in which a projection can fail.
namespace punkta::status {

// Of any projection.
inline constexpr ProjectionStatus kIllegalCode{1, "ILLEGAL PROJECTION"};
// Also given for an axis that is NaN, and for a semi-minor axis longer than the semi-major one.
inline constexpr ProjectionStatus kNoEllipsoid{2, "AXES DO NOT DESCRIBE AN ELLIPSOID"};
// Only codes 1, 6 and 7 are tested for this.
inline constexpr ProjectionStatus kNoScale{3, "SCALE FACTOR MUST BE ABOVE ZERO"};
// Used for a latitude among the parameters, for one to be projected, and for one that an inverse
// gives.
inline constexpr ProjectionStatus kBeyondPole{4, "LATITUDE BEYOND 90 DEGREES"};
// Covers input that is not finite as well as results that are not.
inline constexpr ProjectionStatus kNotFinite{5, "POINT CANNOT BE PROJECTED"};

// Of the latitude iterations.
inline constexpr ProjectionStatus kAuthalicLatitude{21, "LATITUDE FAILED TO CONVERGE"};
// The iterations share one text, so only the number tells which of them failed.
inline constexpr ProjectionStatus kConformalLatitude{22, kAuthalicLatitude.message};
inline constexpr ProjectionStatus kMeridianLatitude{23, kAuthalicLatitude.message};
inline constexpr ProjectionStatus kPolyconicLatitude{24, kAuthalicLatitude.message};

// Of one projection.
inline constexpr ProjectionStatus kAlbersParallels{
    301, " EQUAL LATITUDES FOR ST. PARALLELS ON OPPOSITE \n SIDES OF EQUATOR"};
inline constexpr ProjectionStatus kConicParallels{401, kAlbersParallels.message};
// The text is that of `kNotFinite`; the number tells them apart.
inline constexpr ProjectionStatus kConicFarPole{402, "POINT CANNOT BE PROJECTED"};
inline constexpr ProjectionStatus kMercatorPole{501, "TRANSFORMATION CANNOT BE COMPUTED AT THE POLES"};
inline constexpr ProjectionStatus kTransverseInfinity{901, "POINT PROJECTS INTO INFINITY"};
inline constexpr ProjectionStatus kStereographicAntipode{1001, "POINT PROJECTS INTO INFINITY"};
inline constexpr ProjectionStatus kEqualAreaAntipode{1101, "POINT PROJECTS INTO A CIRCLE"};
inline constexpr ProjectionStatus kEqualAreaOffMap{1102, "IMPROPER PARAMETER"};
inline constexpr ProjectionStatus kEquidistantAntipode{1201, "POINT PROJECTS INTO A CIRCLE"};
inline constexpr ProjectionStatus kEquidistantOffMap{1202, "IMPROPER PARAMETER"};
inline constexpr ProjectionStatus kOrthographicFarSide{1401, "POINT CANNOT BE PROJECTED"};
inline constexpr ProjectionStatus kOrthographicOffMap{1402, "IMPROPER PARAMETER"};
// For a point outside the circle that bounds the map.
inline constexpr ProjectionStatus kGrintenOffMap{1901, "IMPROPER PARAMETER"};
// This and the next share the number 1902 and differ only in their message. The height on the map
// decides between them: up to 0.7 of the circle's radius counts as low.
inline constexpr ProjectionStatus kGrintenLowLatitude{1902, "LOW LATITUDE FAILED TO CONVERGE"};
inline constexpr ProjectionStatus kGrintenHighLatitude{1902, "HIGH LATITUDE FAILED TO CONVERGE"};
inline constexpr ProjectionStatus kHotineInfinity{2001, "POINT PROJECTS INTO INFINITY"};
inline constexpr ProjectionStatus kHotinePoints{2002, " IMPROPER PARAMETER"};

}  // namespace punkta::status
