#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/key.h"

namespace punkta {

/// How long the rest of a key's sequence may lag behind its start.
inline constexpr std::chrono::milliseconds kLongestGapInAKey{50};

/// What the bytes at the start of a stream of typing stand for.
struct KeySequence {
  std::optional<Key> key;   ///< nothing for a key that the programs have no code for
  std::size_t length;       ///< in bytes
  bool unfinished = false;  ///< More bytes could make it another key. If none come, it stands.
};

/// The key at the start of `bytes`, which is not empty, as xterm and its kin send it. LF, CR and CR LF are the Enter
/// key, and an ESC that starts no sequence is the Escape key.
KeySequence DecodeKey(std::string_view bytes);

}  // namespace punkta
