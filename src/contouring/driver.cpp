/*
 * Runs a contouring session over one set of points: first contours through triangles, then, if
 * wanted, a grid and its contours. The panel values are shared by the steps, so what the user or
 * the review changes there governs the next drawing and export. Lines found in the triangles go to
 * the plot and to a line file at once, and review, export and redrawing work from that file.
 */
#include "contouring/driver.h"

#include <optional>
#include <vector>

#include "contouring/contour_export.h"
#include "contouring/grid_dialogue.h"
#include "contouring/panel.h"
#include "contouring/parameter_dialogue.h"
#include "contouring/plot.h"
#include "contouring/review.h"
#include "contouring/triangle_contours.h"
#include "contouring/triangulation.h"
#include "formats/output_template.h"
#include "maps/status_line.h"
#include "platform/interrupt.h"

namespace punkta::contouring {
namespace {

std::vector<Triangle> FormTriangles(PlotShell& shell, const std::vector<Sample>& samples) {
  shell.ShowGraphicsScreen();
  shell.console.ShowStatus("FORMING TRIANGLES");
  const OutputTemplate count(" ####");
  // The callback shows progress and also lets the user break off while the triangles are being
  // formed.
  const std::vector<TriangleEntry> table = Triangulate(samples, [&](int point) {
    ThrowIfInterrupted();
    shell.screen.WriteAt({shell.console.prompt_row(), 18}, count.Format({point}));
  });
  shell.console.ClearPromptLine();
  return KeptTriangles(table, samples);
}

/// One run over a set of points. Building it asks for the parameters and forms the triangles.
class Contouring {
 public:
  // Members are initialised in the order of their declaration, and the work depends on it.
  // EditParameters already uses the shell, survey and extent while the panel is being built, and
  // the plot needs the finished triangles.
  Contouring(PlotShell& shell, const Survey& survey, const DataExtent& extent)
      : shell_(shell),
        survey_(survey),
        extent_(extent),
        panel_{extent.area, EditParameters(AutomaticParameters(extent.z_minimum, extent.z_maximum)),
               StartingRadius(extent.area)},
        triangles_(FormTriangles(shell, survey.samples)),
        plot_(shell, survey, triangles_, extent.area) {}

  /// Gives the grid, if the user wants one.
  std::optional<Grid> TriangulateAndContour() {
    // The accepted lines live only until the end of this statement; the grid's contours get a line
    // file of their own.
    UseContours(ContourUntilAccepted());
    if (!AskYes("PREPARE GRID?(y/N): ")) return std::nullopt;
    return PrepareGrid(shell_, plot_, triangles_, survey_.trim);
  }

  void ContourAndExportGrid(Grid& grid) {
    // Panel and plot must both take on the grid's area before the empty plot is drawn from them.
    panel_.area = grid.layout().area();
    plot_.SetGrid(grid.layout());
    ShowEmptyPlot();
    ShowGridSize(shell_.screen, grid.layout());
    const LineFile lines = ContourGrid(shell_, plot_, grid, panel_.contours);
    shell_.console.Beep();
    const bool wanted = AskYes("WRITE CONTOUR LINES TO KARTEX DATA BASE(y/N): ");
    // The question is put while the plot is still in view. The text screen follows whatever the
    // answer, and the export asks its own questions there.
    shell_.ShowTextScreen();
    if (wanted) WriteContourDataBase(shell_, lines, panel_.contours, survey_.projection);
  }

 private:
  bool AskYes(const char* question) { return shell_.console.AskYes(OnPromptLine(question)); }

  ContourParameters EditParameters(const ContourParameters& parameters) {
    shell_.ShowTextScreen();
    return EditContourParameters(shell_.console, survey_, extent_, parameters);
  }

  void ShowEmptyPlot() {
    plot_.SetupPlot();
    plot_.DrawTrimPolygon();
    ShowParameterPanel(shell_.screen, panel_);
  }

  LineFile ContourUntilAccepted() {
    while (true) {
      ShowEmptyPlot();
      // Each round fills a new line file, so nothing from rejected parameters reaches the review
      // or the data base.
      LineFile lines = ContourTriangles();
      shell_.console.Beep();
      if (!AskYes("RESET CONTOUR VALUES?(y/N): ")) return lines;
      panel_.contours = EditParameters(panel_.contours);
    }
  }

  LineFile ContourTriangles() {
    LineFile lines(shell_, LineFile::Form::kSegments);
    const OutputTemplate status("CONTOUR LEVEL= #####.##");
    for (const float level : ContourLevels(panel_.contours)) {
      ThrowIfInterrupted();
      shell_.console.ShowStatus(status.Format({level}));
      ContourLevel(triangles_, level, survey_.trim, [&](const ContourLine& line) {
        plot_.DrawContour(line);
        lines.Append(line);
      });
    }
    // Closed before it is handed on, since the callers read the lines back.
    lines.Close();
    shell_.console.ClearPromptLine();
    shell_.screen.SetForeground(kMenuTextColour);
    WaitForSpaceBar(shell_.console, 1);
    return lines;
  }

  void UseContours(const LineFile& lines) {
    // This assignment has to come before the export, which counts primary levels from the minimum
    // and interval held in the panel.
    if (AskYes("REVIEW?(y/N): ")) panel_ = ReviewContours(shell_.console, survey_, lines, plot_, panel_);
    if (!AskYes("WRITE CONTOUR LINES TO KARTEX DATA BASE?(y/N): ")) return;
    shell_.ShowTextScreen();
    WriteContourDataBase(shell_, lines, panel_.contours, survey_.projection);
    // The export's dialogue has replaced the plot with the text screen, so the lines are drawn
    // again from the file.
    plot_.Redraw(lines);
  }

  PlotShell& shell_;
  // Held by reference, like the shell, so both must outlive the run.
  const Survey& survey_;
  DataExtent extent_;
  PanelValues panel_;
  std::vector<Triangle> triangles_;
  Plot plot_;
};

}  // namespace

void RunContouring(PlotShell& shell, const Survey& survey) {
  const DataExtent extent = ExtentOfSurface(survey.samples);
  shell.console.Beep();
  Contouring contouring(shell, survey, extent);
  if (std::optional<Grid> grid = contouring.TriangulateAndContour()) contouring.ContourAndExportGrid(*grid);
}

}  // namespace punkta::contouring
