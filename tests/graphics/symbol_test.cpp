/*
 * Covers reading symbols from text and drawing them at a given size and angle. SetOf parses the
 * text, and PathOf scales the first symbol, then rotates it, draws it at (100, 200) and returns
 * the pen path. Instructions are relative steps, and those between PM,0 and PM,2 collect a polygon
 * that is filled and then outlined. A reader problem either ends up in the set's fault, with the
 * earlier symbols kept, or is thrown as InputError.
 */
#include "graphics/symbol.h"

#include <gmock/gmock.h>

#include "recorded_plot.h"

namespace punkta {
namespace {

using testing::HasSubstr;

SymbolSet SetOf(const std::string& text) {
  ItemReader file("CONFIG8.SYM", BytesOf(text));
  return ReadSymbolSet(file);
}

std::string SymbolText(int number, const std::vector<std::string>& instructions) {
  // The count in the header line must match the instructions that follow, since the reader uses it
  // to find the next symbol.
  std::string text = std::to_string(number) + ',' + std::to_string(instructions.size()) + ",0,0,0\n";
  for (const std::string& instruction : instructions) text += instruction + '\n';
  return text;
}

std::string PathOf(const std::vector<std::string>& instructions, float size, float radians = 0) {
  const SymbolSet set = SetOf(SymbolText(1, instructions));
  RecordedPlot plot;
  DrawSymbol(plot.device, {100, 200}, RotateSymbol(ScaleSymbol(set.symbols.at(0), size), {radians}));
  return plot.Path();
}

TEST(DrawSymbol, FollowsItsStepsAtAnySizeAndAngle) {
  // The number after CI is a diameter in symbol units: .5 at size 20 is 10 units, so the plotter
  // gets a radius of 5.
  EXPECT_EQ(PathOf({"PU,-.5,0", "PD,1,0", "CI,.5,9"}, 20), "M100,200 M90,200 D110,200 CI 5 ,5;");
  // A quarter turn goes clockwise: the step (1,0) at size 10 leads down to (100,190) and (0,2)
  // leads right to (120,190).
  EXPECT_EQ(PathOf({"PD,1,0", "PD,0,2", "CI,1,0"}, 10, 1.5707964F), "M100,200 D100,190 D120,190 CI 5 ,5;");
  EXPECT_EQ(PathOf({"PD,1,0", "CI,1,0", "PM,2,0"}, 0), "M100,200 D100,200 CI 0 ,5;");
  EXPECT_EQ(PathOf({"PM,0,0", "PM,2,0", "PD,1,0"}, 10), "M100,200 D110,200") << "a polygon without corners";
}

TEST(DrawSymbol, ClosesFillsAndOutlinesAPolygon) {
  EXPECT_EQ(PathOf({"PM,0,0", "PD,1,0", "PD,0,1", "PD,-1,0", "PD,0,-1", "PM,2,0"}, 16),
            "M100,200 M100,204 D116,204 U M116,212 D100,212 U M116,200 D116,216 D100,216 D100,200 D116,200");

  // A disc of radius 50 has fill lines at -46, -38, ... 42 and, where its top is, none; and 36 sides.
  const std::string disc = PathOf({"PM,0,0", "CI,1,0", "PM,2,0"}, 100);
  EXPECT_EQ(std::ranges::count(disc, 'U'), 12);
  EXPECT_THAT(disc, HasSubstr("U M150,200 D149,209 D147,217 D143,225"));
  EXPECT_THAT(disc, testing::EndsWith("D150,200"));

  // A ring and a stroke after the disc start from its centre, not from where its outline ends.
  EXPECT_THAT(PathOf({"PM,0,0", "CI,1,0", "PM,2,0", "CI,2,0", "PD,1,0"}, 100),
              testing::EndsWith("D150,200 M100,200 CI 100 ,5; D200,200"));
  EXPECT_THAT(PathOf({"PM,0,0", "CI,1,0", "PM,2,0", "PD,0,1"}, 100), testing::EndsWith("D150,200 M100,200 D100,300"));
}

TEST(DrawSymbol, TakesAPolygonOfAnyLength) {
  std::vector<std::string> staircase{"PM,0,0"};
  for (int i = 0; i < 500; ++i) staircase.insert(staircase.end(), {"PD,1,0", "PD,0,1"});
  staircase.insert(staircase.end(), {"PD,-500,0", "PM,2,0"});
  // The 500 stairs of one unit lead from (100,200) to (600,700). The last side closes on the first
  // corner, (101,200).
  EXPECT_THAT(PathOf(staircase, 1), testing::EndsWith("D600,699 D600,700 D100,700 D101,200"));
}

TEST(ReadSymbolSet, HoldsAnyNumberOfSymbolsUpToTheLastInstruction) {
  std::string text;
  // These 999 symbols take up 1,998 instructions. One more instruction still fits, while three
  // more make 2,001 and exceed the table; the symbol that overflows is left out whole and the
  // earlier ones stay usable.
  for (int number = 1; number <= 999; ++number) text += SymbolText(number, {"PU,1,0", "PD,0,1"});
  const SymbolSet full = SetOf(text + SymbolText(1000, {"PD,1,1"}));
  EXPECT_EQ(full.fault, "");
  EXPECT_NE(full.FindSymbol(1000), nullptr);

  const SymbolSet too_full = SetOf(text + SymbolText(1000, {"PD,1,1", "PD,1,1", "PD,1,1"}));
  EXPECT_EQ(too_full.fault, "EXCEEDED SYMBOL TABLE SIZE");
  EXPECT_NE(too_full.FindSymbol(999), nullptr);
  EXPECT_EQ(too_full.FindSymbol(1000), nullptr);
}

TEST(ReadSymbolSet, LeavesOutASymbolThatIsCutShort) {
  const std::pair<const char*, const char*> cases[] = {
      {"7,2,0,0,0\nPD,1,0\npu,1,0\n", "INVALID INSTRUCTIONS IN SYMBOL FILE CONFIG8.SYM pu 7 "},
      {"8,0,0,0,0\n7,1,0,0,0\nPD,1,0\n", ""},  // an empty symbol ends the search
  };
  for (const auto& [rest, fault] : cases) {
    const SymbolSet set = SetOf(SymbolText(1, {"CI,1,0"}) + rest);
    EXPECT_THAT(set.fault, testing::StartsWith(fault));
    EXPECT_NE(set.FindSymbol(1), nullptr);
    EXPECT_EQ(set.FindSymbol(7), nullptr);
  }
}

TEST(ReadSymbolSet, StopsAtAFileThatCannotBeRead) {
  const std::pair<const char*, const char*> cases[] = {
      {"7,2,0,0,0\nPD,1,0\n", "LINE 4: EXPECTED AN INSTRUCTION OF A SYMBOL, FOUND THE END"},
      {"7,1,0,0,0\nPD,one,0\n", "LINE 4: EXPECTED A NUMBER FOR THE DX OF AN INSTRUCTION"},
      {"7,-1,0,0,0\nPD,1,0\n", "LINE 3: EXPECTED A SYMBOL'S INSTRUCTION COUNT, FOUND -1"},
  };
  for (const auto& [rest, fault] : cases) {
    const std::string text = SymbolText(1, {"CI,1,0"}) + rest;
    EXPECT_THAT([&] { SetOf(text); }, testing::ThrowsMessage<InputError>(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace punkta
