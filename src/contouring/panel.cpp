/*
 * Writes the text beside the plot and the wait message on the prompt row. `PanelWriter` keeps the
 * current row and moves down by one with each line, so the order of the calls is the layout.
 */
#include "contouring/panel.h"

#include <string_view>

#include "formats/output_template.h"
#include "maps/menu_panel.h"

namespace punkta::contouring {
namespace {

/// Fills the panel from a row downwards.
class PanelWriter {
 public:
  PanelWriter(Screen& screen, int first_row) : screen_(screen), row_(first_row) {}

  /// What does not fit is cut, since it would wrap into the plot.
  void Line(std::string_view text) { screen_.WriteAt({row_++, kPanelColumn}, text.substr(0, kWidth)); }

  // Takes two rows, the label and below it the number.
  void Value(std::string_view label, double value, std::string_view pattern = "#####.###") {
    Line(label);
    Line(OutputTemplate(pattern).Format({value}));
  }

 private:
  // Both end columns count, hence the 1.
  static constexpr int kWidth = kTextColumns - kPanelColumn + 1;

  Screen& screen_;
  int row_;
};

}  // namespace

void ShowParameterPanel(Screen& screen, const PanelValues& values) {
  // Two heading lines and eight values of two rows each fill rows 1 to 18, which leaves row 19
  // free above the grid size.
  PanelWriter panel(screen, 1);
  panel.Line("PARAMETERS");
  panel.Line("----------");
  panel.Value("XMIN=     ", values.area.low.x);
  panel.Value("XMAX=    ", values.area.high.x);
  panel.Value("YMIN=    ", values.area.low.y);
  panel.Value("YMAX=    ", values.area.high.y);
  panel.Value("CMIN=    ", values.contours.minimum);
  panel.Value("CMAX=    ", values.contours.maximum);
  panel.Value("CONT.INT=", values.contours.interval);
  panel.Value("RADIUS = ", values.search_radius);
}

void ShowGridSize(Screen& screen, const GridLayout& layout) {
  // Two values fill rows 20 to 23. A longer parameter panel would run into them.
  PanelWriter panel(screen, 20);
  panel.Value("# OF ROWS=", layout.rows(), "#####");
  panel.Value("# OF COLS=", layout.columns(), "#####");
}

void WaitForSpaceBar(Console& console, int column) {
  console.screen().WriteAt({console.prompt_row(), column}, "HIT ");
  WriteHotKeys(console.screen(), {"SPACE BAR ", "TO CONTINUE"});
  console.WaitForKey();
}

}  // namespace punkta::contouring
