/*
 * Writes grids into a string and compares the text with the expected file: a header line, then one
 * line for each row, the southern row first. Nodes that were not set come out as 1.0E38.
 */
#include "contouring/grid_file.h"

#include <gtest/gtest.h>

#include "support/work_folder.h"

namespace punkta::contouring {
namespace {

std::string TextOf(std::string_view title, const Grid& grid) {
  struct : TextSink {
    void Write(std::string_view piece) override { text += piece; }
    std::string text;
  } sink;
  WriteGridFile(sink, title, grid);
  return sink.text;
}

TEST(GridFile, HasAHeaderAndTheRowsFromTheSouth) {
  Grid grid({{-1, 0, 0.5}, {10, 12, 2}});
  grid[{0, 0}] = 1.5;
  grid[{0, 2}] = -0.25;
  grid[{1, 1}] = 265.125;
  EXPECT_EQ(TextOf("HEAD", grid), "HEAD" + std::string(61, ' ') +
                                      "  3   2   1     -1.000000      0.500000     10.000000      2.000000\r\n"
                                      "      0.000000      1.500000        1.0E38     -0.250000\r\n"
                                      "      0.000000        1.0E38    265.125000        1.0E38\r\n");
}

TEST(GridFile, KeepsItsColumnsWhateverTheNumbers) {
  Grid grid({{500'000, 501'000, 1}, {4'500'000, 4'511'000, 10}});
  int column = 0;
  // Numbers sit in fields of 14 characters. Decimals give way as the numbers grow, so 1e6 keeps
  // five, and -0x1p39, which would fill its field without a blank, gets an exponent.
  for (const float value : {999'999.5F, 1e6F, -100'000.5F, 0x1p39F, -0x1p39F}) grid[{0, column++}] = value;
  const std::vector<std::string> lines = Lines(TextOf(std::string(70, 'T'), grid));
  EXPECT_EQ(lines[0],
            std::string(56, 'T') + "       1001 1101   1 500000.000000      1.000000 4500000.00000     10.000000");
  EXPECT_EQ(lines[1].substr(14, 70), " 999999.500000 1000000.00000 -100000.50000 549755813888. -5.497558E+11");
  // One leading field and 1001 nodes.
  EXPECT_EQ(lines[1].size(), 14 * 1002);
}

}  // namespace
}  // namespace punkta::contouring
