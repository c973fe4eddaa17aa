#pragma once

#include <optional>
#include <vector>

#include "formats/item_reader.h"
#include "formats/steps.h"
#include "graphics/shading.h"

// The tail of a plot control file: the section block and the section table.

namespace punkta::sections {

enum class SectionType {
  kStacked,  ///< the columns are thicknesses, piled up from the base line
  kProfile,  ///< the columns are levels
};

/// In the units of the data's values. A depth axis has its maximum below its minimum, and a negative scale and tick
/// step.
struct VerticalScale {
  float minimum, maximum;  ///< at the base line, and at the top of the section
  float units_per_inch;    ///< of height
  float tick_step;

  /// Inches above the base line.
  float HeightOf(float value) const { return (value - minimum) / units_per_inch; }

  /// From the minimum on. Empty when the step leads away from the maximum, and nothing when it is unusable.
  std::optional<std::vector<float>> TickValues() const { return SteppedValues(minimum, maximum, tick_step); }
};

enum class Hatching { kNone, kSingle, kCross };

/// One layer or profile line.
struct SectionRow {
  int column;  ///< of the data file, from 1
  int pen;
  int line_type;  ///< of a layer's hatch, or of the profile line
  Hatching hatching;
  Hatch hatch;
};

struct SectionPlan {
  SectionType type;
  VerticalScale scale;
  std::vector<SectionRow> rows;
};

/// Reads to the end of the file. A section type of "C" is stacked, any other a profile. Fatal are a scale without
/// height, an unusable tick step, a column outside 1 to `column_count`, a line type outside the pen table and more than
/// 50 rows.
SectionPlan ReadSectionPlan(ItemReader& items, int column_count);

}  // namespace punkta::sections
