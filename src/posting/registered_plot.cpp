/*
 * Replays a recorded plot on paper that already carries a map, correcting each position to fit.
 * One file holds the plot commands, the other P1, P2 and three map corners in plotter units. The
 * replay first makes sure that the plotter's scaling points are still the recorded ones, then has
 * the user digitise the same corners and derives the correction from both sets. Only after that
 * are the commands sent, with their PA positions corrected. The corners go in the order northwest,
 * southwest, southeast throughout.
 */
#include "posting/registered_plot.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "formats/number_form.h"
#include "graphics/hpgl_device.h"
#include "platform/file_names.h"
#include "shell/hard_copy.h"

namespace punkta::posting {
namespace {

constexpr char kLabelTerminator = 3;

/// Nothing, after a message, when they cannot be read.
std::optional<RegistrationPoints> ReadRegistrationPoints(Console& console) {
  try {
    ItemReader file = ReadFile(kRegistrationPointsFile);
    // Braces fix the order of evaluation, so x is read before y, as WriteRegistrationPoints puts
    // them.
    const auto point = [&](std::string_view what) { return FinePoint{file.Single(what), file.Single(what)}; };
    const auto corner = [&](std::string_view what) { return Rounded(point(what)); };
    return RegistrationPoints{{point("P1"), point("P2")},
                              {corner("THE NW CORNER"), corner("THE SW CORNER"), corner("THE SE CORNER")}};
  } catch (const Fatal& fault) {
    ReportNothingPlotted(console, fault.what());
    return std::nullopt;
  }
}

// DP puts the plotter in digitising mode. The key on the keyboard tells the program that the point
// has been entered, so OD must not be sent before this returns.
void AwaitDigitising(Console& console, Port& port) {
  port.WriteLine("DP;");
  console.WriteLine("HIT ENTER ON KEYBOARD TO CONTINUE");
  console.WaitForKey();
}

PlotterPoint DigitisedPoint(Port& port) {
  // OD answers with x, y and the pen's state, so three numbers are awaited although only the first
  // two are used.
  const std::vector<float> reply = AskPlotter(port, "OD;", 3);
  return Rounded({reply[0], reply[1]});
}

RegistrationCorners DigitiseCorners(Console& console, Port& port, Device& plotter) {
  RegistrationCorners corners{};
  console.WriteLine("INSERT DIGITIZING SIGHT IN PEN POSITION 1");
  console.WriteLine("HIT ENTER KEY ON KEYBOARD WHEN READY");
  console.WaitForKey();
  // The sight sits in the holder of pen 1, so selecting that pen picks it up. It is put back with
  // pen 0 before the user is told to remove it.
  plotter.SelectPen(1);

  console.Beep();
  console.WriteLine("HIT PEN UP KEY ON PLOTTER TO LOAD DIGITIZING SIGHT.");
  console.WriteLine("MOVE SIGHT TO APPROXIMATE LOCATION OF NW CORNER USING PLOTTER CONTROLS.");
  console.WriteLine("HIT PEN DOWN, MOVE TO EXACT POSITION OF NW CORNER, DIGITIZE BY HITTING ENTER");
  console.WriteLine("KEY ON PLOTTER");
  AwaitDigitising(console, port);
  plotter.PenUp();
  corners.northwest = DigitisedPoint(port);

  console.WriteLine("DIGITIZE SW CORNER");
  AwaitDigitising(console, port);
  corners.southwest = DigitisedPoint(port);

  console.Beep();
  console.WriteLine("DIGITIZE SE CORNER");
  AwaitDigitising(console, port);
  corners.southeast = DigitisedPoint(port);

  console.Beep();
  plotter.SelectPen(0);
  console.WriteLine("REMOVE DIGITIZING SIGHT AND REPLACE WITH PEN");
  console.WriteLine("HIT ANY KEY TO CONTINUE");
  console.WaitForKey();
  return corners;
}

/// The position in the line "PA x,y;" that has just been read from `file`.
PlotterPoint PositionIn(std::string_view line, const ItemReader& file) {
  line.remove_prefix(2);
  // Reads up to the separator and cuts that part off, so the calls must run in order. From "PA
  // 1200,340;" the first returns 1200 and leaves "340;", and the second returns 340. The braces of
  // the return statement keep that order.
  const auto number_before = [&](char separator) {
    const std::size_t end = line.find(separator);
    const std::string_view digits = Trimmed(line.substr(0, end));
    std::int32_t number = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Must come before the cut below, because a missing separator leaves `end` at npos.
    if (end == std::string_view::npos || error != std::errc{}) throw file.Error("EXPECTED A POSITION AFTER PA");
    line.remove_prefix(end + 1);
    return number;
  };
  return {number_before(','), number_before(';')};
}

void SendCorrectedPlot(Port& port, const Registration& registration) {
  ItemReader file = ReadFile(kRegisteredPlotFile);
  port.WriteLine();
  while (!file.AtEnd()) {
    std::string line = file.Line("A COMMAND");
    // The end of a label can stand in front of the next command on the same line. It is taken off
    // first, or a PA behind it would go unnoticed and keep its uncorrected position.
    if (line.starts_with(kLabelTerminator)) {
      port.WriteLine();
      line.erase(0, 1);
    }
    if (line.starts_with("PA")) {
      SendPosition(port, registration(PositionIn(line, file)));
    } else {
      port.WriteLine(line);
    }
  }
}

}  // namespace

void WriteRegistrationPoints(const Files& files, const RegistrationPoints& points) {
  const auto printed = [](auto point) { return PrintedForm(point.x) + PrintedForm(point.y); };
  const auto& [northwest, southwest, southeast] = points.corners;
  TextOutput file = files.OpenOutput(kRegistrationPointsFile, Opening::kReplace);
  // P1 and P2 share the first line and each corner has its own. Nothing is added between the
  // numbers, so PrintedForm has to keep them apart.
  file.WriteLine(printed(points.paper.p1) + printed(points.paper.p2));
  for (const PlotterPoint corner : {northwest, southwest, southeast}) file.WriteLine(printed(corner));
  file.Close();
}

void ReplayRegisteredPlot(Console& console, std::string_view device_string, PlotterSetup setup) {
  console.screen().Clear();
  // Read before the plotter is connected, so an unreadable file ends the replay without touching
  // it.
  const std::optional<RegistrationPoints> recorded = ReadRegistrationPoints(console);
  if (!recorded) return;

  setup.pause = std::chrono::seconds(1);
  const std::unique_ptr<Port> port = ConnectPlotter(console, device_string);
  console.WaitForPlotter(setup.pause);
  // The recorded coordinates hold only for these P1 and P2, so any difference stops the run before
  // a pen setting or command is sent.
  if (OrientPlotter(*port, console, setup) != recorded->paper) {
    console.screen().Clear();
    throw Fatal("PAPER HAS BEEN MOVED!! STOPPING");
  }
  SendPenSettings(*port, setup);

  HpglDevice plotter(*port, console.screen(), setup, recorded->paper);
  // The recorded corners come first and the digitised ones second, since the correction leads from
  // the recorded positions to those on the paper. Without a result nothing is sent from the
  // command file.
  if (const auto registration = Registration::Between(recorded->corners, DigitiseCorners(console, *port, plotter))) {
    SendCorrectedPlot(*port, *registration);
    plotter.SelectPen(0);
  } else {
    ReportNothingPlotted(console, "TWO OF THE THREE CORNERS ARE THE SAME POINT");
  }
  port->Close();
}

void RemoveRegistrationFiles() {
  RemoveFile(kRegisteredPlotFile);
  RemoveFile(kRegistrationPointsFile);
}

// Waits for a key so that the message can be read before the caller carries on.
void ReportNothingPlotted(Console& console, std::string_view reason) {
  console.Beep();
  console.WriteLine(reason);
  console.WriteLine("NOTHING IS PLOTTED - HIT ANY KEY TO CONTINUE");
  console.WaitForKey();
}

}  // namespace punkta::posting
