/*
 * Prepares a plotter or a plot file for drawing. A plotter is set up in a dialogue: handshake,
 * orientation, then pen settings, with pauses between the steps. Orientation also reads back P1
 * and P2, which the caller gets as scaling points. A file cannot answer, so it gets its commands
 * in one go and no scaling points come back.
 */
#include "graphics/plotter_setup.h"

#include <cmath>

#include "formats/item_reader.h"
#include "formats/number_form.h"
#include "platform/file_error.h"

namespace punkta {
namespace {

void PlotterPause(Console& console, const PlotterSetup& setup) { console.WaitForPlotter(setup.pause); }

void SendRotation(TextSink& sink, const PlotterSetup& setup) {
  // Without an angle the command cancels any rotation still in force, so an unrotated plot needs
  // nothing more.
  sink.WriteLine("RO;");
  if (setup.rotate) sink.WriteLine("RO 90;");
}

}  // namespace

float ScalingPoints::Diagonal() const {
  const float width = p2.x - p1.x;
  const float height = p2.y - p1.y;
  return std::sqrt(width * width + height * height);
}

// Points closer than one plotter unit are one point on the paper, and would blow the line patterns up past any
// number that a plot file can hold.
bool ScalingPoints::usable() const {
  const float diagonal = Diagonal();
  // The finite test also refuses corners so far apart that the squares overflow.
  return std::isfinite(diagonal) && diagonal >= 1;
}

std::vector<float> AskPlotter(Port& port, std::string_view request, int count) {
  // A reply left over from an earlier request would otherwise be taken for the answer to this one.
  port.DiscardReplies();
  port.WriteLine(request);
  ItemReader reply("", BytesOf(port.ReadReply()));
  std::vector<float> numbers(count);
  try {
    for (float& number : numbers) number = reply.Single("");
  } catch (const InputError&) {
    throw FileError("UNDERSTAND", "THE PLOTTER'S REPLY", ErrorNumber::kDeviceIo);
  }
  return numbers;
}

ScalingPoints InitPlotter(Port& port, Console& console, const PlotterSetup& setup) {
  // The number itself is dropped; what counts is that one arrives, or the set-up ends here with an
  // error.
  AskPlotter(port, kHandshake);
  PlotterPause(console, setup);
  const ScalingPoints scaling = OrientPlotter(port, console, setup);
  SendPenSettings(port, setup);
  return scaling;
}

void InitPlotter(TextSink& file, const PlotterSetup& setup) {
  file.WriteLine("IN;");
  SendRotation(file, setup);
  file.WriteLine(setup.window_reset_on_two_lines ? "IP;\r\nIW;" : "IP;IW;");
  SendPenSettings(file, setup);
}

ScalingPoints OrientPlotter(Port& port, Console& console, const PlotterSetup& setup) {
  SendRotation(port, setup);
  if (setup.rotate) PlotterPause(console, setup);
  // Rotation has to come first, because the default P1 and P2 depend on it. Waiting for each reply
  // holds back the next command until the plotter has answered.
  AskPlotter(port, "IP;\x1B.L");
  AskPlotter(port, "IW;\x1B.L");
  PlotterPause(console, setup);
  const std::vector<float> reply = AskPlotter(port, "OP;", 4);
  PlotterPause(console, setup);
  const ScalingPoints scaling{{reply[0], reply[1]}, {reply[2], reply[3]}};
  if (!scaling.usable()) throw Fatal("THE PLOTTER REPORTS NO DRAWING AREA BETWEEN P1 AND P2");
  return scaling;
}

void SendPenSettings(TextSink& sink, const PlotterSetup& setup) {
  sink.WriteLine("SS;");
  sink.WriteLine("VS " + GeneralForm(setup.pen_velocity) + ';');
  sink.WriteLine("FS " + GeneralForm(setup.pen_force) + ';');
}

}  // namespace punkta
