/*
 * Covers reading a stroke font from text and drawing strings with it. Each glyph is a row with its
 * character code and point count, followed by its points, and an x of -64 among them lifts the
 * pen. ReadFontTable yields no font when the table overflows and throws on a broken number pair;
 * PlotText then scales, slants and turns the points and advances after each character.
 */
#include "graphics/stroke_font.h"

#include <gmock/gmock.h>

#include "recorded_plot.h"

namespace punkta {
namespace {

std::optional<StrokeFont> FontOf(const std::string& text) {
  ItemReader file("0.FNT", BytesOf(text));
  return ReadFontTable(file);
}

TEST(PlotText, ScalesSlantsTurnsAndAdvances) {
  const StrokeFont font = *FontOf(
      "65,5  0,0 8,32 -64,-64 16,0 16,16\n"
      "66,2  0,0 -32,-32\n"
      "67,5  0,0 1,1 -64,0 2,2 3,3\n"
      "126,2 0,0 9,9\n"
      "200,2 0,0 5,0\n"
      "68,0\n"
      "69,2  0,0 9,9\n");
  const struct {
    const char* text;
    float angle, slant;
    const char* path;
  } cases[] = {
      {"A", 0, 0, "M100,200 D116,264 M132,200 D132,232 U M130,200"},
      {"A", 90, 0, "M100,200 D36,216 M100,232 D68,232 U M100,230"},
      {"A", 0, 45, "M100,200 D180,264 M132,200 D164,232 U M130,200"},
      {"B", 0, 0, "M100,200 D36,136 U M130,200"},  // a point that scales onto -64, -64
      {"C", 0, 0, "M100,200 D102,202 M104,204 D106,206 U M130,200"},
      {" \r~\t\xC8", 0, 0, "M130,200 M100,72 M100,72 D110,72 U M130,72"},
      {" \r", 90, 0, "M100,230 M100,102"},
      {"EZ", 0, 0, "M130,200 M160,200"},  // one comes after a glyph without points, and one is not there
  };
  for (const auto& [text, angle, slant, path] : cases) {
    RecordedPlot plot;
    PlotText(plot.device, font, {100, 200}, text, {{20}, {64}, {angle}, {slant}});
    EXPECT_EQ(plot.Path(), path);
  }
}

TEST(ReadFontTable, TakesAnyGlyphThatFitsTheTable) {
  std::string rows = "65,4997\n";
  for (int i = 0; i < 4997; ++i) rows += "1,2\n";
  EXPECT_EQ(FontOf(rows).value().FindGlyph('A').size(), 4997U);
  // The table is already full, so even a further glyph with no points makes it overflow.
  EXPECT_FALSE(FontOf(rows + "0,0\n"));
  EXPECT_EQ(FontOf("65,9\n1,2\n").value().FindGlyph('A').size(), 1U) << "fewer points than it counts";
  EXPECT_THROW(FontOf("65,1\n1"), InputError);
}

}  // namespace
}  // namespace punkta
