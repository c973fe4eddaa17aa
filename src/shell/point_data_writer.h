#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/output_template.h"
#include "formats/text.h"
#include "shell/point_data.h"

namespace punkta {

/// Writes a new header line.
void WritePointDataHeader(TextSink& output, const PointDataHeader& header);

/// Reads a point-data file again, copies its header and comment lines unchanged, and leaves it at its first record.
ItemReader CopyHeaderAndComments(std::string_view name, TextSink& output);

/// Where the writers of point-data files differ.
struct RecordForm {
  LocationKind kind;
  std::string_view cartesian_template;  ///< id, x, y, posting angle, alternate x, alternate y
  bool exact = false;                   ///< a coordinate gets more digits where its field would change it
};

/// Writes records, one to a line, so that they read back: a number too wide for its field is written in full, and an
/// id that holds a double quote is ended by a comma instead of being quoted.
class PointDataWriter {
 public:
  PointDataWriter(TextSink& output, const RecordForm& form);

  /// `values`, when given, follow after one blank.
  void WriteRecord(const PointLocation& location, std::optional<std::string_view> values);

 private:
  OutputTemplate::Item Coordinate(double value) const;

  TextSink& output_;
  LocationKind kind_;
  bool exact_;
  OutputTemplate template_;
  std::string line_;
};

}  // namespace punkta
