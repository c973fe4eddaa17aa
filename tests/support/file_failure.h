#pragma once

#include <gmock/gmock.h>

#include "platform/file_error.h"

namespace punkta {

/// Matches a function that throws the `FileError` with this number.
inline auto FailsWith(int number) {
  return testing::Throws<FileError>(testing::Property(&FileError::number, static_cast<ErrorNumber>(number)));
}

}  // namespace punkta
