#pragma once

#include <functional>
#include <string>

#include "graphics/map_base.h"
#include "graphics/stroke_font.h"
#include "shell/hard_copy.h"

namespace punkta {

/// The lettering of chart titles, along the page and up it.
inline constexpr TextStyle kTitleStyle{.width = {71}, .height = {102}};
inline constexpr TextStyle kUprightTitleStyle{.width = {71}, .height = {102}, .angle = {90}};

/// Where the chart programs differ in what follows a drawing.
struct Presentation {
  std::string closing_line = "HIT RETURN TO CONTINUE";
  SetupChooser choose_setup = [](HardCopyKind) { return PlotterSetup{}; };

  /// Asked after each closing line; true gives the chart up.
  std::function<bool()> ask_to_start_over = [] { return false; };
};

/// Draws a chart on the screen, and again on every plotter or plot file that the user asks for. False when the user
/// chose to start over.
bool ShowAndCopy(PlotShell& shell, InchPoint plot_size, const std::function<void(Device&)>& draw,
                 const Presentation& presentation = {});

/// Offers to write the chart into a map data base, and has `write` add its features if the user agrees.
void OfferMapBase(Shell& shell, InchPoint plot_size, const std::function<void(MapBase&)>& write);

}  // namespace punkta
