/*
 * Offers a second drawing of a plot, on a plotter or into a file, and sets up the chosen target.
 * `ChangePlotDevice` leads the dialogue: a file needs a name and scaling points from the user,
 * while a plotter needs its device string, a handshake and the scaling points that `InitPlotter`
 * returns. Either way a `HardCopy` comes out that owns its port or file and draws through one
 * device.
 */
#include "shell/hard_copy.h"

#include <utility>

#include "formats/number_form.h"
#include "shell/guards.h"

namespace punkta {
namespace {

void ReportPlotterError(Console& console, const FileError& error) {
  // On a graphics screen the retries share the prompt line, where they would otherwise scroll the plot away.
  if (console.screen().mode().graphics) console.ClearPromptLine();
  // This branch waits for no key, so the handshake is repeated at once, and `ThrowIfAbandoned` is
  // called on each such pass. The other errors wait in `OfferRetry`.
  if (error.number() == ErrorNumber::kDeviceIo) {
    console.WriteLine("DEVICE I/O ERROR ON PLOTTER - RETRYING");
    console.ThrowIfAbandoned();
  } else {
    OfferRetry(console, "ERROR CODE " + PrintedForm(static_cast<int>(error.number())) + " ON OPENING PLOTTER");
  }
}

}  // namespace

// Members are initialised in the order of their declaration: `port_` first, since `port` is empty
// after the move, then `scaling_`, which `device_` takes.
HardCopy::HardCopy(Console& console, std::unique_ptr<Port> port, const PlotterSetup& setup)
    : port_(std::move(port)),
      scaling_(InitPlotter(*port_, console, setup)),
      device_(*port_, console.screen(), setup, scaling_) {}

HardCopy::HardCopy(Console& console, TextOutput file, const PlotterSetup& setup, const ScalingPoints& scaling)
    : file_(std::make_unique<TextOutput>(std::move(file))),
      scaling_(scaling),
      device_(*file_, console.screen(), setup, scaling_) {
  InitPlotter(*file_, setup);
}

// The constructors fill either `port_` or `file_`, so a null `port_` means a plot file.
void HardCopy::Close() { port_ ? port_->Close() : file_->Close(); }

std::string ReadPlotterDeviceString(PlotShell& shell) {
  return shell.files.OpenInput(shell.support_folder() + "CONFIG8.PLT").Text("THE PLOTTER'S DEVICE STRING");
}

std::unique_ptr<Port> ConnectPlotter(Console& console, std::string_view device_string) {
  // A failure of this first opening goes to the caller. Only the handshake and a reopening inside
  // the loop are retried.
  std::unique_ptr<Port> port = OpenPort(device_string);
  while (true) {
    try {
      if (!port) port = OpenPort(device_string);
      AskPlotter(*port, kHandshake);
      return port;
    } catch (const FileError& error) {
      // A device that has gone, as when a cable is pulled, comes back as a new one.
      if (error.number() == ErrorNumber::kDeviceUnavailable) port.reset();
      ReportPlotterError(console, error);
    }
  }
}

ScalingPoints AskScalingPoints(Console& console, const Prompt& prompt) {
  while (true) {
    const auto [p1x, p1y, p2x, p2y] = console.Ask<float, float, float, float>(prompt);
    const ScalingPoints scaling{{p1x, p1y}, {p2x, p2y}};
    if (scaling.usable()) return scaling;
    console.Refuse(prompt, "P1 AND P2 MUST BE TWO DIFFERENT POINTS ON THE PAPER");
  }
}

HardCopy OpenDiskPlotFile(Shell& shell, const PlotterSetup& setup) {
  TextOutput file = AskOutputFile(shell, OnPromptLine(Marked("ENTER DISK FILENAME: ")));
  const ScalingPoints scaling = AskScalingPoints(shell.console, OnPromptLine(Marked("ENTER P1X,P1Y,P2X,P2Y: ")));
  return {shell.console, std::move(file), setup, scaling};
}

std::optional<HardCopy> ChangePlotDevice(PlotShell& shell, const SetupChooser& choose_setup) {
  Console& console = shell.console;
  if (!console.AskYes(OnPromptLine(Marked("CHANGE PLOTTING DEVICE?(y/N)")))) return std::nullopt;
  const std::string device = console.AskChoice(OnPromptLine(Marked("PLOTTER,DISK?(p,d): ")));
  if (device == "D") return OpenDiskPlotFile(shell, choose_setup(HardCopyKind::kDisk));
  if (device != "P") return std::nullopt;

  const PlotterSetup setup = choose_setup(HardCopyKind::kPlotter);
  // The string is read before the request appears, so a missing CONFIG8.PLT shows up before the
  // user loads paper.
  const std::string device_string = ReadPlotterDeviceString(shell);
  console.ShowStatus(kPlotterReadyRequest);
  console.WaitForKey();
  return HardCopy(console, ConnectPlotter(console, device_string), setup);
}

}  // namespace punkta
