/*
 * Runs all 256 byte values through UnicodeOf and rejects any result in 0x00-0x1F or 0x7F-0x9F.
 */
#include "platform/hosts/code_page.h"

#include <gtest/gtest.h>

namespace punkta {
namespace {

TEST(CodePage, NoCharacterBecomesAControl) {
  for (int code = 0; code < 256; ++code) {
    const char16_t shown = UnicodeOf(static_cast<char>(code));
    EXPECT_TRUE((shown >= 0x20 && shown < 0x7F) || shown >= 0xA0) << code;
  }
}

}  // namespace
}  // namespace punkta
