#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/hpgl_device.h"
#include "platform/port.h"
#include "shell/plot_shell.h"

namespace punkta {

/// A plotter or a plot file that has been set up and is ready to be drawn on.
class HardCopy {
 public:
  /// Sets up a plotter that has answered the handshake.
  HardCopy(Console& console, std::unique_ptr<Port> port, const PlotterSetup& setup);

  /// Starts a plot in a file.
  HardCopy(Console& console, TextOutput file, const PlotterSetup& setup, const ScalingPoints& scaling);

  Device& device() { return device_; }
  const ScalingPoints& scaling() const { return scaling_; }

  /// The copy is complete only when this has returned.
  void Close();

 private:
  std::unique_ptr<Port> port_;
  std::unique_ptr<TextOutput> file_;
  ScalingPoints scaling_;
  HpglDevice device_;
};

/// The first item of CONFIG8.PLT.
std::string ReadPlotterDeviceString(PlotShell& shell);

/// Opens the port and repeats the handshake until the plotter answers, or the user leaves.
std::unique_ptr<Port> ConnectPlotter(Console& console, std::string_view device_string);

/// Asks for P1 and P2 until they span a drawing area.
ScalingPoints AskScalingPoints(Console& console, const Prompt& prompt);

/// The request, on the prompt line, to make the plotter ready.
inline constexpr std::string_view kPlotterReadyRequest =
    "PLOTTER SHOULD BE TURNED ON AND PAPER LOADED. HIT ANY KEY WHEN READY";

/// Asks on the prompt line for a plot file's name and its scaling points.
HardCopy OpenDiskPlotFile(Shell& shell, const PlotterSetup& setup);

enum class HardCopyKind { kPlotter, kDisk };

/// Gives the set-up once the kind of copy has been chosen. It may ask a question of its own.
using SetupChooser = std::function<PlotterSetup(HardCopyKind)>;

/// Offers, on the prompt line, to draw the plot again on the plotter or into a plot file. Nothing when that is
/// declined.
std::optional<HardCopy> ChangePlotDevice(PlotShell& shell, const SetupChooser& choose_setup);

}  // namespace punkta
