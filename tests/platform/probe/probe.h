/*
 * Helpers for tests that run the probe program: they locate it and poll the LOG file it writes in
 * the current folder.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "support/child_process.h"
#include "support/work_folder.h"

namespace punkta {

inline std::string ProbePath() { return kBinaryFolder / "tests/host_probe"; }

/// Whether `holds` comes true before our patience ends.
inline bool Eventually(const std::function<bool()>& holds) {
  // The condition is tried at least once, and the deadline is looked at only after a failed try.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The probe makes LOG with its first entry, so a missing file counts as empty.
inline std::string ProbeLog() { return std::filesystem::exists("LOG") ? Contents("LOG") : ""; }

inline bool ProbeLogs(std::string_view text) {
  return Eventually([&] { return ProbeLog().find(text) != std::string::npos; });
}

}  // namespace punkta
