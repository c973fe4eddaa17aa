#pragma once

#include <cstdint>

#include "posting/data_file.h"

// The edits of a data file on their way from the map into a new point-data file.

namespace punkta::posting {

/// Gives a site the alternate posting position `to`, as near as a saved file will hold it, so that the map on the
/// screen is the map that is saved. False, with nothing changed, for a place that the projection does not reach.
bool MoveLabel(DataFile& file, std::int32_t record, InchPoint to);

/// Copies the point-data file with the posting angles as they now are, and the alternate positions that were moved.
/// Every other number reads back as it stood. It is an `InputError` when the file no longer holds the loaded sites.
void WriteEditedData(const DataFile& file, TextSink& output);

}  // namespace punkta::posting
