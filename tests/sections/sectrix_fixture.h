#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "sections/sectrix.h"
#include "support/scripted_run.h"

namespace punkta::sections {

/// SECTRIX on a map of 10 by 10 units at half an inch each, which fills 460 by 460 pixels from column 29.
class SectrixTest : public testing::Test {
 protected:
  /// Selects A, B and C, at 1, 2.5 and 4 inches along a line of 5.
  static constexpr const char* kSection = "AK\n0,5\n10,5\n";

  SectrixTest() {
    CopyProjectFiles("support");
    PutSites(
        {"C,8,4,0,0,0,30,10", "A,2,5,0,0,0,10,20", "NORTH,5,9,0,0,0,1,1", "B,5,7,0,0,0,20,0", "BEYOND,-6,5,0,0,0,1,1"});
    PutPlan("C,0,50,10,25\n1,2,3,1,0.5,0\n2,3,0,0,0,0\n");
    Script();
  }

  static void PutSites(const std::vector<std::string>& records, const std::string& location_type = "C") {
    std::string text = std::to_string(records.size()) + ",2,1," + location_type + "\nA comment, with a comma\n";
    for (const std::string& record : records) text += record + '\n';
    PutFile("SITES.DAT", text);
  }

  static void PutPlan(const std::string& plan, const std::string& map = "N\n0,10 0,0 10,0 10,10\n0.5,0.5") {
    PutFile("MAP.CTL", "SITES.DAT\n" + map + "\n3,3\nN\n25,2\n0,0.1,0.1\n" + plan);
  }

  static Pixel At(int x, int y) { return {29 + 46 * x, 460 - 46 * y}; }

  /// Starts a new script, with the answers that lead to the menu.
  ScriptedHost& Script(ScriptedHost::Pointer pointer = ScriptedHost::Pointer::kNone, const char* answers = "\n") {
    return host_.emplace(pointer).Type(answers);
  }

  ScriptedHost& host() { return *host_; }

  Outcome Run() { return RunScripted(host(), SectrixMain, "MAP.CTL", folder_.path()); }

  /// Adds `keys` to the script, and expects the run to end normally exactly where the script does.
  void Finish(std::string_view keys) {
    host().Type(keys);
    EXPECT_EQ(Run().message, "") << host().transcript();
    EXPECT_TRUE(host().script_used_up());
  }

 private:
  WorkFolder folder_;
  std::optional<ScriptedHost> host_;
};

}  // namespace punkta::sections
