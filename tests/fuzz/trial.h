#pragma once

#include <cstdint>
#include <string>

#include "fuzz/scenario.h"
#include "fuzz/stand_ins.h"

namespace punkta::fuzz {

/// One run.
struct Input {
  const Scenario& scenario;
  Parts parts = scenario.parts;
  std::size_t largest_file = 1 << 20;  ///< the disk is full beyond this
};

/// Always the same for the same target and number.
Input MakeInput(const Target& target, std::uint64_t number);

struct Verdict {
  Outcome outcome;
  std::string finding;  ///< the rule that the run broke; empty if none
};

/// Empties the current folder, runs `input` in it and inspects what is left.
Verdict Try(const Input& input, PlayingHost& host);

}  // namespace punkta::fuzz
