#pragma once

#include <optional>

#include "formats/item_reader.h"
#include "platform/console.h"
#include "projection/dms.h"
#include "projection/projection.h"

namespace punkta {

/// The projection that a parameters file describes. A code that `options` do not allow gives nothing, after a message
/// on row 25, a key and a cleared screen. A file that cannot be read is an `InputError`.
std::optional<Projection> ReadProjectionParameters(ItemReader& file, ProjectionOptions options, AngleReader& angles,
                                                   Console& console);

}  // namespace punkta
