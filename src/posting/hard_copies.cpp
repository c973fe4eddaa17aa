/*
 * Makes the map on paper in three ways that share one drawing routine, which posts the records,
 * draws the title and then asks for the decorations. A plot goes straight to the plotter, into a
 * file the user names, or, for a printed map, into a command file that is replayed once the
 * corners have been digitised. The data file remembers the latest scaling points, and a plot that
 * is appended to an existing file takes them over.
 */
#include "posting/hard_copies.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/interrupt.h"
#include "posting/decorations.h"
#include "posting/posted_map.h"
#include "posting/registered_plot.h"
#include "shell/guards.h"
#include "shell/hard_copy.h"

namespace punkta::posting {
namespace {

// An open plot file. `continued` is true only when the user chose to append, which lets the new
// plot keep the scaling of the one before.
struct PlotFile {
  TextOutput output;
  bool continued;
};

void DrawHardCopy(PostingShell& shell, const DataFile& file, const VariableBlock& block, Device& device) {
  Console& console = shell.console;
  const MapSurface surface{device, file.head.offset};
  const PostedMap map(file, block, shell.font(), surface);
  map.PostRecords(console);
  map.DrawTitle();

  console.Beep(2);
  // The answer goes into the shell before the tick marks are asked for, because DrawTickMarks
  // reads it to keep off the corners.
  shell.corner_braces = console.AskYes(OnPromptLine("DO YOU WANT TO DRAW CORNER BRACES?(y/N): "));
  if (shell.corner_braces) DrawCornerBraces(shell, surface, file.sheet());
  if (console.AskYes(OnPromptLine("DO YOU WANT INTERNAL TICK MARKS?(y/N) "))) {
    DrawTickMarks(shell, surface, file.sheet());
  }
  if (file.exclusion.in_use() && console.AskYes(OnPromptLine("DO YOU WANT TO OUTLINE THE EXCLUDED AREAS?(Y/n): "))) {
    OutlineExcludedAreas(surface, file.sheet(), file.exclusion);
  }
  device.SelectPen(0);
}

// Takes ownership of the copy, so the port or file is closed here once the drawing is complete.
void DrawAndClose(PostingShell& shell, DataFile& file, const VariableBlock& block, HardCopy copy) {
  // Stored before drawing starts, so that a later plot appended to a file can use the same P1 and
  // P2.
  file.scaling = copy.scaling();
  DrawHardCopy(shell, file, block, copy.device());
  shell.console.Beep();
  copy.Close();
}

/// Nothing, after a message, when CONFIG8.PLT cannot be read.
std::optional<std::string> FindPlotter(PlotShell& shell) {
  try {
    return ReadPlotterDeviceString(shell);
  } catch (const Fatal& fault) {
    ReportNothingPlotted(shell.console, fault.what());
    return std::nullopt;
  }
}

std::unique_ptr<Port> AwaitPlotter(Console& console, std::string_view device_string) {
  console.WriteLine("PLOTTER SHOULD BE TURNED ON AND PAPER LOADED!!!!!");
  console.WriteLine("HIT ANY KEY WHEN READY");
  console.WaitForKey();
  return ConnectPlotter(console, device_string);
}

/// Nothing when the file is to be left alone.
std::optional<Opening> AskAboutExistingFile(Console& console, const std::string& name) {
  console.WriteLine();
  console.WriteLine("A FILE WITH THE NAME OF " + name + " ALREADY EXISTS");
  if (console.AskYes("DO YOU WANT TO APPEND TO IT?(y/N): ")) return Opening::kAppend;
  if (console.AskYes("DO YOU WANT TO OVERWRITE THE FILE(y/N): ")) return Opening::kReplace;
  return std::nullopt;
}

PlotFile AskPlotFile(Shell& shell) {
  Console& console = shell.console;
  // Runs until a file is open. A refused name, a failure to open and a "no" to both questions
  // about an existing file all lead back to the filename prompt.
  while (true) {
    const auto name = console.Ask<std::string>("ENTER DISK FILENAME: ");
    try {
      shell.files.CheckOutputName(name);
      const std::optional<Opening> opening = FileExists(name) ? AskAboutExistingFile(console, name) : Opening::kCreate;
      if (opening) return {shell.files.OpenOutput(name, *opening), opening == Opening::kAppend};
    } catch (const FileError& error) {
      ReportFileError(console, error);
    }
  }
}

/// Sets the plotter up as for a plot, and gives its P1 and P2.
ScalingPoints MeasurePaper(Console& console, std::string_view device_string, const PlotterSetup& setup) {
  HardCopy plotter(console, AwaitPlotter(console, device_string), setup);
  // Closes this connection because ReplayRegisteredPlot makes its own to the same plotter.
  plotter.Close();
  return plotter.scaling();
}

/// Writes both registration files.
void RecordPlot(PostingShell& shell, const DataFile& file, const VariableBlock& block, const ScalingPoints& paper) {
  TextOutput commands = shell.files.OpenOutput(kRegisteredPlotFile, Opening::kReplace);
  // The device writes into the file but takes the P1 and P2 measured on the plotter, so the
  // recorded coordinates suit the paper that is loaded.
  HpglDevice device(commands, shell.screen, file.head.plotter, paper);
  const MapSurface surface{device, file.head.offset};
  // Corners 0, 1 and 2 of the limits are stored as northwest, southwest and southeast, the order
  // in which the user digitises them later.
  const auto corner = [&](int index) {
    return surface.InchesToDeviceUnits(file.sheet().MapToInches(file.sheet().limits().corners[index]));
  };
  WriteRegistrationPoints(shell.files, {paper, {corner(0), corner(1), corner(2)}});
  DrawHardCopy(shell, file, block, device);
  // The replay reads this file back, so it must be complete on the disk before RecordPlot returns.
  commands.Close();
}

}  // namespace

void PlotOnPlotter(PostingShell& shell, DataFile& file, const VariableBlock& block) {
  const std::optional<std::string> device_string = FindPlotter(shell);
  if (!device_string) return;
  PlotterSetup setup = file.head.plotter;
  // The shift goes into a copy of the setup. The data file's own stays as it was for the plots to
  // disk and the registered ones.
  setup.origin_shift = kPlotterOriginShift;
  DrawAndClose(shell, file, block, {shell.console, AwaitPlotter(shell.console, *device_string), setup});
}

void PlotToDisk(PostingShell& shell, DataFile& file, const VariableBlock& block) {
  PlotFile plot = AskPlotFile(shell);
  // Appending reuses the scaling of the latest hard copy of this data file, whichever way that was
  // made. With none so far, or with a new or overwritten file, the user enters the points.
  const ScalingPoints scaling =
      plot.continued && file.scaling ? *file.scaling : AskScalingPoints(shell.console, "P1X,P1Y,P2X,P2Y: ");
  DrawAndClose(shell, file, block, {shell.console, std::move(plot.output), file.head.plotter, scaling});
}

void PlotRegistered(PostingShell& shell, DataFile& file, const VariableBlock& block) {
  const std::optional<std::string> device_string = FindPlotter(shell);
  if (!device_string) return;
  // Files of these names that the run reads must be neither replaced nor deleted.
  for (const std::string_view name : {kRegisteredPlotFile, kRegistrationPointsFile}) shell.files.CheckOutputName(name);
  // Measured before recording, since the recorded coordinates depend on it. The replay compares
  // the plotter's points with these again.
  file.scaling = MeasurePaper(shell.console, *device_string, file.head.plotter);
  try {
    RecordPlot(shell, file, block, *file.scaling);
    ReplayRegisteredPlot(shell.console, *device_string, file.head.plotter);
  } catch (const Interrupted&) {
    // Moved paper and other faults leave both files on the disk; a user who leaves takes them away, like scratch files.
    RemoveRegistrationFiles();
    throw;
  }
  // Reached as well when the replay returns early after reporting that nothing is plotted, so the
  // files go in that case too.
  RemoveRegistrationFiles();
  shell.console.Beep();
}

}  // namespace punkta::posting
