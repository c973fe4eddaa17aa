#pragma once

#include <string>
#include <string_view>

namespace punkta {

/// The Unicode character that looks like one of code page 437. Control codes have pictures, so it is never a control.
char16_t UnicodeOf(char character);

/// Appends `character` in UTF-8. It must not be half of a surrogate pair: the hosts show nothing beyond U+FFFF.
void AppendUtf8(std::string& text, char16_t character);

/// Appends `characters`, which are in code page 437.
void AppendAsUtf8(std::string& text, std::string_view characters);

}  // namespace punkta
