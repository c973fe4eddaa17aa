#include <gmock/gmock.h>

#include <limits>

#include "graphics/screen_device.h"
#include "graphics/screen_kind.h"
#include "recorded_plot.h"
#include "support/file_failure.h"
#include "support/stand_in_plotter.h"

namespace punkta {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(HpglDevice, WritesEachCommandOnALineOfItsOwn) {
  RecordedPlot plot;
  plot.device.SelectPen(3);
  plot.device.SelectPen(12);
  plot.device.SetScreenColour(Colour::kWhite);
  plot.device.PlotMove({100, -7});
  plot.device.PlotDraw({-kIntegerLimit, -kIntegerLimit});
  plot.device.PlotCircle({5, 5}, {120});
  plot.device.PenUp();
  SendPosition(plot.sink, {0, 4}, Addressing::kRelative);
  EXPECT_EQ(plot.sink.text,
            "SP 3;\r\nSP 12;\r\nPU;\r\nPA 100,-7;\r\nPD;\r\nPA-1073741824,-1073741824;\r\nCI 120 ,5;\r\nPU;\r\n"
            "PR 0,4;\r\n");
}

TEST(HpglDevice, MeasuresLinePatternsByTheDiagonal) {
  RecordedPlot plot({}, {{0, 0}, {6000, 8000}});  // 19340 / 10000 = 1.934 times the table's lengths
  for (const int line_type : {0, 1, 9, -8, 13}) plot.device.SetLineType(line_type);
  EXPECT_THAT(Lines(plot.sink.text),
              ElementsAre("LT;", "LT  1,   0.387;", "LT  3,   3.868;", "LT -2,   3.868;", "LT;"));

  RecordedPlot tiny({.line_types = {{5, 1.5F}}}, {{0, 0}, {6, 8}});
  tiny.device.SetLineType(1);
  EXPECT_THAT(tiny.sink.text, testing::MatchesRegex("LT  5, +2901\\.000;\r\n"));
}

TEST(HpglDevice, StartsThePlotInTheCornerOfAnyPaper) {
  const auto units = [](InchPoint point, FinePoint p1, int shift = 0) {
    return RecordedPlot({.origin_shift = {shift}}, {p1, {500, 400}}).device.ToUnits(point);
  };
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(units({0, 0}, {-500, -400}), (PlotterPoint{-500, -400}));
  EXPECT_EQ(units({0.5F, -0.0005F}, {-500, 10}), (PlotterPoint{508, -1}));
  EXPECT_EQ(units({0.0625F, 0.1875F}, {0, 0}), (PlotterPoint{64, 190})) << "63.5 and 190.5 go to the even neighbour";
  EXPECT_EQ(units({40, 0}, {0, 0}, 50), (PlotterPoint{40690, 50}));
  EXPECT_EQ(units({1e20F, -kInfinity}, {0, 0}), (PlotterPoint{kIntegerLimit, -kIntegerLimit}));
}

TEST(InitPlotter, StartsAPlotFile) {
  StringSink plain, turned;
  InitPlotter(plain, {});
  InitPlotter(turned, {.rotate = true, .pen_velocity = 0.5F, .window_reset_on_two_lines = true});
  EXPECT_EQ(plain.text, "IN;\r\nRO;\r\nIP;IW;\r\nSS;\r\nVS  25;\r\nFS  2;\r\n");
  EXPECT_EQ(turned.text, "IN;\r\nRO;\r\nRO 90;\r\nIP;\r\nIW;\r\nSS;\r\nVS  .5;\r\nFS  2;\r\n");
}

TEST(InitPlotter, AsksAPlotterForItsPaperAndGivesItTime) {
  ScriptedHost host;
  Console console(host);
  StandInPlotter plotter({.papers = {{-500, -400, 500, 400}, {7, 7, 7, 7}}});
  const auto port = OpenPort(plotter.DeviceString());
  EXPECT_EQ(InitPlotter(*port, console, {.rotate = true, .pause = 1s}), (ScalingPoints{{-500, -400}, {500, 400}}));
  EXPECT_THAT(plotter.Received(),
              ElementsAre("IN;\x1B.L", "RO;", "RO 90;", "IP;\x1B.L", "IW;\x1B.L", "OP;", "SS;", "VS  25;", "FS  2;"));
  EXPECT_THAT(host.waits(), ElementsAre(1s, 1s, 1s, 1s));
  EXPECT_THAT([&] { AskPlotter(*port, kHandshake, 4); }, FailsWith(57)) << "one number where four are due";
  EXPECT_THROW(InitPlotter(*port, console, {}), Fatal) << "P1 is P2";
}

TEST(ScreenDevice, DrawsInThePensColourAndTheLineTypesMask) {
  ScriptedHost host;
  host.screen().SetMode(kColour640x480);
  ScreenDevice device(host.screen(), {0, 0});
  const auto mask_of = [&](int line_type, Stroke stroke = Stroke::kLineType) {
    host.screen().Clear();
    device.SelectPen(4);
    device.SetLineType(line_type);
    device.PlotMove({0, 0});
    device.PlotDraw({15, 0}, stroke);
    const Picture picture = host.picture();
    int mask = 0;
    for (int x = 0; x < 16; ++x) mask = 2 * mask + (picture.PixelAt({x, 0}) == ColourNumber(4) ? 1 : 0);
    return mask;
  };
  const std::pair<int, int> cases[] = {{0, 0xFFFF}, {1, 0xCCCC}, {-2, 0xF0F0}, {9, 0xFF00},
                                       {4, 0xFF10}, {5, 0xFFF0}, {12, 0xFFFE}, {13, 0xFFFF}};
  for (const auto& [line_type, mask] : cases) EXPECT_EQ(mask_of(line_type), mask) << line_type;
  EXPECT_EQ(mask_of(1, Stroke::kSolid), 0xFFFF);

  device.PlotMove({3, 0});
  EXPECT_EQ(host.picture().PixelAt({3, 0}), Colour::kBlack);
  device.PlotMove({3, 9}, MoveColour::kPen);
  EXPECT_EQ(host.picture().PixelAt({3, 9}), ColourNumber(4));
}

TEST(FitViewport, CentresThePlotAndKeepsItsShape) {
  const ScreenKind ega = SelectScreen("EGAC");
  EXPECT_EQ(FitViewport(ega, 10, 4), (PixelRect{0, 72, 639, 186}));
  EXPECT_EQ(FitViewport(ega, 6, 8), (PixelRect{150, 0, 339, 330}));
  EXPECT_EQ(FitViewport(ega, 7, 5), (PixelRect{0, 0, 639, 330}));
  EXPECT_EQ(FitViewport(SelectScreen("VGAC"), 8, 8), (PixelRect{89, 0, 460, 460}));
  EXPECT_EQ(FitViewport(SelectScreen("VGAC"), 8, 4, 139), (PixelRect{0, 105, 500, 250}));
  EXPECT_EQ(FitViewport(SelectScreen("vgac"), 1, 1), (PixelRect{91, 0, 456, 190})) << "not a known name";
}

}  // namespace
}  // namespace punkta
