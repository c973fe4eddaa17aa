/*
 * Works out the area and value range of the samples, and stops the run when they cannot carry
 * contours.
 */
#include "contouring/survey.h"

#include "formats/fatal.h"

namespace punkta::contouring {

DataExtent ExtentOfSurface(const std::vector<Sample>& samples) {
  const auto require = [](bool condition, const char* message) {
    if (!condition) throw Fatal(message, Fatal::Notice::kBeepAndShow);
  };
  // This check comes first because the extent starts from the first sample, which an empty list
  // does not have.
  require(samples.size() >= 3, "FEWER THAN THREE POINTS - NOTHING TO CONTOUR");
  DataExtent extent{{samples[0].at, samples[0].at}, samples[0].z, samples[0].z};
  for (const Sample& sample : samples) {
    extent.area.Include(sample.at);
    extent.z_minimum = MinOf(extent.z_minimum, sample.z);
    extent.z_maximum = MaxOf(extent.z_maximum, sample.z);
  }
  // A real difference in x and in y also keeps the axis units that the triangulation divides by
  // above zero.
  require(extent.area.low.x < extent.area.high.x, "ALL POINTS HAVE THE SAME X - NOTHING TO CONTOUR");
  require(extent.area.low.y < extent.area.high.y, "ALL POINTS HAVE THE SAME Y - NOTHING TO CONTOUR");
  require(extent.z_minimum < extent.z_maximum, "ALL POINTS HAVE THE SAME VALUE - NOTHING TO CONTOUR");
  return extent;
}

}  // namespace punkta::contouring
