#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace punkta::fuzz {

/// Gives the same numbers on every machine, which the standard distributions do not.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  std::size_t Below(std::size_t count) { return engine_() % count; }
  bool OneIn(std::size_t count) { return Below(count) == 0; }
  const auto& Pick(const auto& choices) { return std::data(choices)[Below(std::size(choices))]; }

 private:
  std::mt19937_64 engine_;
};

/// A text that differs from `text` in a few numbers, words, lines or bytes. It holds no "/", "\" or "..", so that no
/// name in it leads out of the current folder.
std::string Mutated(const std::string& text, Dice& dice);

}  // namespace punkta::fuzz
