/*
 * Sends a section to the screen, a plotter or a plot file. Each path lays out the geometry, opens
 * a device with the current pen table, draws, and offers the export only if the drawing ran to its
 * end. The geometry is made again for each output, while the plot and the section stay unchanged.
 */
#include "sections/section_output.h"

#include "formats/output_template.h"
#include "maps/control_file.h"
#include "maps/status_line.h"
#include "sections/pen_table.h"
#include "sections/section_drawing.h"
#include "sections/section_export.h"
#include "sections/site_list.h"
#include "shell/hard_copy.h"
#include "shell/plot_view.h"

namespace punkta::sections {
namespace {

// The setup is a copy, so the changes made here do not reach the plot's own settings. Those above
// the disk branch apply to both kinds of hard copy.
HardCopy OpenHardCopy(PlotShell& shell, PlotterSetup setup, HardCopyKind kind) {
  setup.line_types = ReadPenTable(shell);
  setup.pause = std::chrono::seconds(1);
  setup.window_reset_on_two_lines = true;
  if (kind == HardCopyKind::kDisk) return OpenDiskPlotFile(shell, setup);

  setup.origin_shift = kPlotterOriginShift;
  const std::string device_string = ReadPlotterDeviceString(shell);
  shell.console.ShowStatus(kPlotterReadyRequest);
  // The connection is made only after the key, which gives the user time to make the plotter
  // ready.
  FlushAndWaitKey(shell.console, Sound::kBeep);
  return {shell.console, ConnectPlotter(shell.console, device_string), setup};
}

void CopySection(PlotShell& shell, const Plot& plot, const Section& section, HardCopyKind kind) {
  const SectionGeometry geometry = LayOutSection(section, plot.plan, plot.sites);
  HardCopy copy = OpenHardCopy(shell, plot.plotter, kind);
  shell.screen.Clear();
  const bool complete = DrawSection(shell, copy.device(), geometry);
  // This and the closing also run when the user has ended the drawing, so the copy is finished
  // before any question about the export.
  copy.device().SelectPen(0);
  copy.Close();
  if (complete) ExportSection(shell, geometry, plot.plan.scale);
}

}  // namespace

void ShowSection(PlotShell& shell, const Plot& plot, const Section& section) {
  const SectionGeometry geometry = LayOutSection(section, plot.plan, plot.sites);
  ScreenDevice screen = FitPlotToScreen(shell, geometry.size, ReadPenTable(shell));
  // Ending the drawing early skips the site count, the list and the export together.
  if (!DrawSection(shell, screen, geometry)) return;
  shell.console.ShowStatus(OutputTemplate("#### SITES SELECTED").Format({static_cast<int>(section.sites.size())}));
  // Any key other than P goes straight on to the export offer.
  if (shell.console.WaitForKey().Is('P')) PrintSiteList(shell, plot, section);
  ExportSection(shell, geometry, plot.plan.scale);
}

bool ChangeOutputDevice(PlotShell& shell, const Plot& plot, const Section& section) {
  const std::string device = shell.console.AskChoice(OnPromptLine(Marked("SCREEN,PLOTTER,DISK?(S,p,d): ")), "S");
  if (device == "S") return false;
  if (device != "P" && device != "D") ExitProgram();
  CopySection(shell, plot, section, device == "P" ? HardCopyKind::kPlotter : HardCopyKind::kDisk);
  return true;
}

}  // namespace punkta::sections
