#pragma once

#include "formats/text.h"

namespace punkta {

/// A key: a character, or an extended key, which is the code 0 followed by a second code.
struct Key {
  char code;  ///< the character, or the second code of an extended key
  bool extended = false;

  friend bool operator==(Key, Key) = default;

  /// Whether this is the ordinary key of `character`.
  constexpr bool Is(char character) const { return !extended && code == character; }
};

constexpr Key UpperCase(Key key) { return key.extended ? key : Key{UpperCase(key.code)}; }

inline constexpr Key kBackspaceKey{8};
inline constexpr Key kEnterKey{13};
inline constexpr Key kEscapeKey{27};

inline constexpr Key kHomeKey{71, true};
inline constexpr Key kUpKey{72, true};
inline constexpr Key kPageUpKey{73, true};
inline constexpr Key kLeftKey{75, true};
inline constexpr Key kRightKey{77, true};
inline constexpr Key kEndKey{79, true};
inline constexpr Key kDownKey{80, true};
inline constexpr Key kPageDownKey{81, true};
inline constexpr Key kInsertKey{82, true};
inline constexpr Key kDeleteKey{83, true};

/// F1 to F10.
constexpr Key FunctionKey(int number) { return {static_cast<char>(58 + number), true}; }

/// F9, which pauses a long drawing loop.
inline constexpr Key kPauseKey = FunctionKey(9);

}  // namespace punkta
