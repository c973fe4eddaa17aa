/*
 * Reads a projection parameters file item by item and builds the projection from it. The code and
 * both axes come first in every file; the code then decides which items follow and in what order.
 * The reader only moves forward through these calls, so the order of the statements is the layout
 * of the file, and swapping two of them would put values in the wrong fields.
 */
#include "projection/projection_file.h"

#include <string_view>

#include "projection/projection_code.h"

namespace punkta {
namespace {

/// `parameters` with the items that follow the axes, which differ from code to code.
ProjectionParameters WithAngles(ProjectionCode code, ItemReader& file, AngleReader& angles,
                                ProjectionParameters parameters) {
  // Reads one angle as a group of degrees, minutes and seconds and gives decimal degrees. The text
  // names the item for the reader.
  const auto angle = [&](std::string_view what) { return angles.DmsToDegrees(ReadDmsGroup(file, what)); };
  switch (code) {
    case ProjectionCode::kUniversalTransverseMercator:
    case ProjectionCode::kTransverseMercator:
      parameters.reference_longitude = angle("THE CENTRAL MERIDIAN");
      parameters.scale_factor = file.Double("THE SCALE FACTOR");
      break;
    case ProjectionCode::kAlbers:
    case ProjectionCode::kLambertConformal:
    case ProjectionCode::kEquidistantConic:
      parameters.first_parallel = angle("THE FIRST STANDARD PARALLEL");
      parameters.second_parallel = angle("THE SECOND STANDARD PARALLEL");
      // The three conics have their central meridian after the parallels, so they share the read
      // below.
      [[fallthrough]];
    case ProjectionCode::kMercator:
    case ProjectionCode::kPolyconic:
    case ProjectionCode::kVanDerGrinten:
      parameters.reference_longitude = angle("THE CENTRAL MERIDIAN");
      break;
    case ProjectionCode::kObliqueMercator:
      // Here the scale factor comes before the angles, unlike in the Transverse Mercator.
      parameters.scale_factor = file.Double("THE SCALE FACTOR");
      parameters.origin_latitude = angle("THE LATITUDE OF ORIGIN");
      parameters.reference_longitude = angle("THE REFERENCE LONGITUDE");
      parameters.first_point = angles.ReadLatLonDms(file, "THE FIRST POINT OF THE CENTRAL LINE");
      parameters.second_point = angles.ReadLatLonDms(file, "THE SECOND POINT OF THE CENTRAL LINE");
      break;
    case ProjectionCode::kStereographic:
    case ProjectionCode::kOrthographic:
    case ProjectionCode::kAzimuthalEquidistant:
    case ProjectionCode::kLambertAzimuthal:
      parameters.origin_latitude = angle("THE LATITUDE OF THE CENTRE");
      parameters.reference_longitude = angle("THE LONGITUDE OF THE CENTRE");
      break;
  }
  return parameters;
}

}  // namespace

std::optional<Projection> ReadProjectionParameters(ItemReader& file, ProjectionOptions options, AngleReader& angles,
                                                   Console& console) {
  // The initializers in braces are evaluated from left to right, so the three items are read in
  // the order of the file. Arguments of an ordinary function call would not promise that.
  const ProjectionParameters head{.code = file.Integer("THE PROJECTION CODE"),
                                  .semi_major_axis = file.Double("THE SEMI-MAJOR AXIS"),
                                  .semi_minor_axis = file.Double("THE SEMI-MINOR AXIS")};
  if (const std::optional<ProjectionCode> code = AllowedCode(head.code, options)) {
    // The projection may still hold a failed set-up, for example from impossible axes. That shows
    // as a status when it is first used, not as an empty result here.
    return Projection(WithAngles(*code, file, angles, head), options);
  }
  console.screen().WriteAt({.row = 25, .column = 1}, "INVALID PROJECTION - HIT ANY KEY TO CONTINUE");
  console.screen().Locate({.row = 25, .column = 78});
  // The wait has to come before the screen is cleared, or the message would vanish unread.
  console.WaitForKey();
  console.screen().Clear();
  return std::nullopt;
}

}  // namespace punkta
