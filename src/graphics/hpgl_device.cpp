#include "graphics/hpgl_device.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "formats/number_form.h"

namespace punkta {
namespace {

constexpr std::string_view kPenUp = "PU;\r\n";
constexpr std::string_view kPenDown = "PD;\r\n";
constexpr int kLongestInteger = 11;

FinePoint OriginOffset(const ScalingPoints& scaling, PlotterUnits shift) {
  const auto [p1, p2] = scaling;
  const FinePoint offset = p1.x < 0 && p1.y < 0 ? FinePoint{(p2.x - p1.x) / 2, (p2.y - p1.y) / 2} : FinePoint{0, 0};
  return {offset.x - static_cast<float>(shift.value), offset.y - static_cast<float>(shift.value)};
}

/// A move or a draw is most of any plot, so its two lines are put together in place and written at once.
void SendAfter(TextSink& sink, std::string_view first_line, PlotterPoint to, Addressing addressing) {
  std::array<char, 48> text;
  char* end = std::ranges::copy(first_line, text.data()).out;
  *end++ = 'P';
  *end++ = addressing == Addressing::kAbsolute ? 'A' : 'R';
  if (to.x >= 0) *end++ = ' ';
  end = std::to_chars(end, end + kLongestInteger, to.x).ptr;
  *end++ = ',';
  end = std::to_chars(end, end + kLongestInteger, to.y).ptr;
  *end++ = ';';
  sink.Write({text.data(), std::ranges::copy(kLineEnd, end).out});
}

}  // namespace

HpglDevice::HpglDevice(TextSink& sink, Screen& screen, const PlotterSetup& setup, const ScalingPoints& scaling)
    : Device(screen, OriginOffset(scaling, setup.origin_shift)), sink_(sink), line_types_(setup.line_types) {
  // A plotter takes a pattern's length in percent of the diagonal from P1 to P2; a length of 1 in the table stands for
  // 193.4 plotter units.
  const float factor = 1934 / (scaling.Diagonal() * 0.1F);
  for (LineType& line_type : line_types_) line_type.length *= factor;
}

void HpglDevice::SelectPen(int pen) { sink_.WriteLine("SP " + std::to_string(pen) + ';'); }

void HpglDevice::SetLineType(int line_type) {
  const std::optional<LineType> row = FindLineType(line_types_, line_type);
  sink_.WriteLine(row ? line_type_command_.Format({line_type < 0 ? -row->pattern : row->pattern, row->length}) : "LT;");
}

void HpglDevice::PenUpDown(bool down) { sink_.Write(down ? kPenDown : kPenUp); }

void HpglDevice::PlotCircle(PlotterPoint /*centre*/, PlotterUnits radius) {
  sink_.WriteLine("CI" + PrintedForm(radius.value) + ",5;");
}

void HpglDevice::Move(PlotterPoint to, MoveColour /*colour*/) { SendAfter(sink_, kPenUp, to, Addressing::kAbsolute); }

void HpglDevice::Draw(PlotterPoint to, Stroke /*stroke*/) { SendAfter(sink_, kPenDown, to, Addressing::kAbsolute); }

void SendPosition(TextSink& sink, PlotterPoint to, Addressing addressing) { SendAfter(sink, "", to, addressing); }

}  // namespace punkta
