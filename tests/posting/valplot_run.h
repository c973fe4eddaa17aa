#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "formats/rounding.h"
#include "posting/valplot.h"
#include "support/scripted_run.h"

namespace punkta::posting {

/// A map of 4.6 by 4.6 units at an inch to the unit. On the screen a unit is 100 pixels; on a hard copy the map lies
/// one inch right of the origin and two above it.
inline constexpr std::string_view kSquareHead =
    "SITES.DAT\nN\n0,4.6\n0,0\n4.6,0\n4.6,4.6\n1,1\n1,2\nN\n25,2\n0,0.05,0.1\n";
inline constexpr std::string_view kNoTitle = "N,0,0,0\n";

/// Labels from 0 up to 10, a bare symbol from 10 up to 20.
inline constexpr std::string_view kTwoClasses = "1,2,ZINC\n0,10,3,2,100,Y\n10,20,4,2,100,n\n";

inline constexpr std::string_view kFourSites =
    "4,1,0,C\nONE,1,1,0,0,0,5\nTWO,1.05,1,0,0,0,10\nTHREE,1,1.05,0,0,0,20\nFOUR,3,3,0,0,0,7.5\n";

/// The screen pixel of a point of the square map.
inline Pixel At(double x, double y) { return {29 + RoundToEven(x * 100), 460 - RoundToEven(y * 100)}; }

class ValplotRun : public testing::Test {
 protected:
  ValplotRun() {
    PutFile("SITES.DAT", kFourSites);
    PutControl(kTwoClasses);
  }

  static void PutControl(std::string_view blocks, std::string_view title = kNoTitle) {
    PutFile("MAP.CTL", std::string(kSquareHead).append(title).append(blocks));
  }

  /// The answers from the map's size up to the status screen.
  ScriptedHost& Load() { return host_.Type("\n\n"); }

  /// From the start, by way of the screen, back to the status screen with site FOUR's label turned by 45 degrees.
  ScriptedHost& LoadAndEdit() { return Load().Type("S\nA").Click(At(3, 3)).Type("AA45\nXX"); }

  Outcome Run(const std::string& support_folder = kSourceFolder / "support") {
    Outcome outcome = RunScripted(host_, ValplotMain, "map.ctl", support_folder);
    EXPECT_TRUE(host_.script_used_up()) << host_.transcript();
    return outcome;
  }

  int TimesShown(std::string_view text) const { return host_.TimesShown(text); }

  WorkFolder folder_;
  ScriptedHost host_{ScriptedHost::Pointer::kMouse};
};

inline constexpr std::string_view kOffer = "DO YOU WANT TO SAVE THE CHANGES?(y/N): ";

/// Site FOUR as `LoadAndEdit` leaves it.
inline constexpr std::string_view kEditedFour =
    "\"FOUR           \"      3.00000      3.00000  45      0.00000      0.00000 7.5";

}  // namespace punkta::posting
