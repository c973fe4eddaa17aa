/*
 * Asks the user for a grid, fills it from the triangles and contours it. `PrepareGrid` has all its
 * answers before it creates the work file; node values then go to that file and the plot, come
 * back as a `Grid`, and leave as text. `ContourGrid` takes a grid level by level and sends each
 * line to both the line file and the plot. Both check for an interrupt as they go, once for each
 * node visit and once for each level.
 */
#include "contouring/grid_dialogue.h"

#include <string>

#include "contouring/grid_contours.h"
#include "contouring/grid_file.h"
#include "contouring/gridding.h"
#include "contouring/panel.h"
#include "formats/number_form.h"
#include "formats/record_fields.h"
#include "formats/steps.h"
#include "platform/interrupt.h"
#include "shell/guards.h"

namespace punkta::contouring {
namespace {

/// The grid work file, in which the nodes collect: a single for each, row after row.
class GridWorkFile {
 public:
  GridWorkFile(Shell& shell, const GridLayout& layout)
      : layout_(layout), columns_(layout.columns()), file_(shell, sizeof(float)) {
    // Each node starts with a record of kNoValue, so that nodes no triangle reaches have one too
    // and `Write` finds a record to rewrite.
    for (std::int64_t left = layout.nodes(); left > 0; --left) FieldWriter(file_.Append()).Put(kNoValue);
    file_.Flush();
  }

  void Write(GridNode node, float value) {
    // Records count from 1: with 10 columns, row 2 and column 3 make record 24. A second visit to
    // a node replaces its first value.
    FieldWriter(file_.Rewrite(node.row * columns_ + node.column + 1)).Put(value);
  }

  Grid Load() const {
    Grid grid(layout_);
    for (std::int32_t i = 0; i < file_.record_count(); ++i) {
      // Undoes the numbering of `Write`: with 10 columns, i = 23 gives row 2 and column 3.
      grid[{i / columns_, i % columns_}] = FieldReader(file_.Read(i + 1)).Get<float>();
    }
    return grid;
  }

 private:
  GridLayout layout_;
  int columns_;
  ScratchFile file_;
};

GridAxis AskGridAxis(Console& console, const Prompt& prompt) {
  while (true) {
    const auto [minimum, maximum, step] = console.Ask<float, float, float>(prompt);
    const GridAxis axis{minimum, maximum, step};
    if (step <= 0) {
      console.Refuse(prompt, "THE GRID STEP MUST BE ABOVE ZERO");
    } else if (!IsUsableStep(maximum - minimum, step)) {
      console.Refuse(prompt, kStepRefusal);
    } else if (axis.count() < 2) {
      console.Refuse(prompt, "A GRID NEEDS AT LEAST 2 ROWS AND 2 COLUMNS");
    } else {
      return axis;
    }
  }
}

GridLayout AskGridLayout(Console& console) {
  const Prompt across = OnPromptLine("ENTER XMIN,XMAX,DX: "), up = OnPromptLine("ENTER YMIN,YMAX,DY: ");
  while (true) {
    // Braces evaluate from left to right, so X is asked before Y. Parentheses would leave that
    // order open.
    const GridLayout layout{AskGridAxis(console, across), AskGridAxis(console, up)};
    if (layout.nodes() <= kMaxGridNodes) return layout;
    // The product of both axes is too large, so both are asked again.
    console.Refuse(across, "A GRID MAY HAVE AT MOST 16 MILLION NODES");
  }
}

}  // namespace

Grid PrepareGrid(Shell& shell, Plot& plot, std::span<const Triangle> triangles, const Trim& trim) {
  Console& console = shell.console;
  shell.screen.SetForeground(Colour::kWhite);
  const std::string name = AskOutputName(shell, OnPromptLine("ENTER OUTPUT FILENAME: "));
  const GridLayout layout = AskGridLayout(console);
  ShowGridSize(shell.screen, layout);
  const auto title = console.Ask<std::string>(OnPromptLine("ENTER OUTPUT TITLE(56 MAX.): "));
  console.ClearPromptLine();

  GridWorkFile work(shell, layout);
  console.ShowStatus("FOR EACH TRIANGLE, COMPUTING PLANAR EQUATION AND INTERNAL GRID VALUES ");
  InterpolateNodes(triangles, layout, trim, [&](GridNode node, float value) {
    ThrowIfInterrupted();
    work.Write(node, value);
    plot.DrawNode(layout.At(node));
  });

  console.ShowStatus("WRITING GRID");
  Grid grid = work.Load();
  TextOutput file = shell.files.OpenOutput(name, Opening::kReplace);
  WriteGridFile(file, title, grid);
  file.Close();
  return grid;
}

LineFile ContourGrid(Shell& shell, Plot& plot, Grid& grid, const ContourParameters& parameters) {
  LineFile file(shell, LineFile::Form::kPolylines);
  for (const float level : ContourLevels(parameters)) {
    ThrowIfInterrupted();
    shell.console.ShowStatus("CONTOUR LEVEL=" + PrintedForm(level));
    // May change nodes of `grid` for good, so later levels and the caller see the changed values.
    const std::optional<std::vector<ContourLine>> lines = ContourGridLevel(grid, level);
    if (!lines) {
      shell.console.Beep(2);
      shell.console.AskLine(OnPromptLine("ARRAYS HAVE OVERFLOWED HIT ENTER TO CONTINUE"));
      // Ends the pass only: lines of earlier levels stay, and the file is still closed below for
      // reading.
      break;
    }
    for (const ContourLine& line : *lines) {
      file.Append(line);
      plot.DrawContour(line);
    }
  }
  file.Close();
  return file;
}

}  // namespace punkta::contouring
