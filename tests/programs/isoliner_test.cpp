/*
 * Runs the isoliner program as a child process on typed answers and reads back the grid and the
 * map bases it writes. Contours from the triangles and from the grid are compared with each other,
 * or with a surface whose contours are known beforehand. The remaining tests steer the cross
 * through a pipe and end the input halfway through a grid. Each test works on its own copy of the
 * samples, so a run may leave or damage files without touching another.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/file_names.h"
#include "support/child_process.h"
#include "support/map_base_reader.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class IsolinerProgram : public testing::Test {
 protected:
  IsolinerProgram() { CopyProjectFiles("samples"); }

  WorkFolder folder_;
};

TEST_F(IsolinerProgram, TheRecordedRunRingsThePumpingCone) {
  const ProgramRun run =
      RunExecutable("isoliner", "WATER.DAT", Contents(kSourceFolder / "samples/answers/isoliner.txt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_THAT(ListFiles("*.TMP"), IsEmpty());
  const std::vector<std::string> grid = Lines(Contents("WATER.GRD"));
  // One header line and 91 rows, the second of the three numbers in the header.
  ASSERT_EQ(grid.size(), 1 + 91);
  EXPECT_EQ(grid[0].substr(65, 11), "121  91   1");

  // The lowest contour is one ring, and the triangles and the grid put it in the same place.
  const StoredLine ring = ReadMapBase("WATERGRD").lines.at(0);
  EXPECT_EQ(ring.first_attribute, 234);
  EXPECT_EQ(ring.points.front(), ring.points.back());
  int segments = 0;
  for (const StoredLine& segment : ReadMapBase("WATERTRI").lines) {
    // Only segments of the lowest contour, 234, are compared. The first end of each must lie
    // within 0.15 of a point of the ring, which ties the two methods together without asking for
    // equal points.
    if (segment.first_attribute != 234) continue;
    ++segments;
    const StoredPoint end = segment.points[0];
    EXPECT_TRUE(
        std::ranges::any_of(ring.points, [&](StoredPoint p) { return std::hypot(p.x - end.x, p.y - end.y) < 0.15; }));
  }
  // Without this the loop would also pass if the triangles had no segment at 234.
  EXPECT_GE(segments, 3);
}

// The letters and arrow sequences act as keys, so the test depends on their exact order. The site
// that is found must show two coordinates below 1, which agrees with a cross that has stayed near
// the lower left corner.
TEST_F(IsolinerProgram, ReviewsFromAPipe) {
  // The cross starts next to the lower left corner of the plot, and of the window that is picked from there.
  const ProgramRun run = RunExecutable("isoliner", "WATER.DAT",
                                       "N\n2\nY\n\n\n\n\n N\nY\n"
                                       "E1.5\nB\nF\x1b[D\x1b[D\x1b[B\nD\n CA\n\n\n\n\nXN\nN\n");
  EXPECT_EQ(run.status, 0) << run.transcript;
  EXPECT_THAT(run.transcript, HasSubstr("CONTOUR VALUE="));
  EXPECT_THAT(run.transcript, testing::ContainsRegex("\nW[0-9]+ +0\\.[0-9]+ +0\\.[0-9]+ "));
}

/// A 7 by 7 lattice of minutes from 39 N, 106 W, whose values are the minutes of latitude.
std::string MinutesOfLatitude() {
  std::string text = "49,1,0,GDMS\n";
  for (int i = 0; i < 49; ++i) {
    // The row is `i / 7` and the column `i % 7`. For `i` = 10 the site lies at 39 degrees 1 minute
    // north and 105 degrees 56 minutes west, with the value 1.
    const std::string north = std::to_string(i / 7), west = std::to_string(59 - i % 7);
    text += "P,39," + north + ",0,N,105," + west + ",0,W,0,0,0," + north + "\n";
  }
  return text;
}

// The surface equals the minutes of latitude, so each contour has to run along a parallel. A
// contour of 1.5 must keep to 39 + 1.5 / 60 = 39.025 degrees. Its longitude may range over the
// lattice, 3 minutes to either side of 105 degrees 56 minutes, plus a small margin.
void ExpectParallels(const StoredMapBase& base) {
  EXPECT_EQ(base.location, 'G');
  // The triangles' title is typed with 18 characters and comes back with 16, while the grid's has
  // just 16.
  EXPECT_EQ(base.title, "SIXTEEN LETTERS.");
  EXPECT_EQ(base.corners,
            (std::array<StoredPoint, 4>{{{39.125, -106}, {39, -106}, {39, -105.875}, {39.125, -105.875}}}));
  // The answers ask for contours from 0.5 to 4.5 in steps of 1, which makes five values.
  ASSERT_GE(base.lines.size(), 5);
  for (const StoredLine& line : base.lines) {
    for (const StoredPoint point : line.points) {
      ASSERT_NEAR(point.x, 39 + line.first_attribute / 60, 2e-5);
      ASSERT_NEAR(point.y, -105 - 56.0 / 60, 3.01 / 60);
    }
  }
}

TEST_F(IsolinerProgram, GeographicContoursComeBackAsLatitudeAndLongitude) {
  PutFile("LAT.DAT", MinutesOfLatitude());
  const std::string axes = "\n6371\n6371\n", meridian = "105,56,0,W\n", centre = "39,3,0,N\n" + meridian;
  const std::string near_origin = "-6,6,.5\n-6,6,.5\n";
  // Each case pairs the answers for P.PRJ with a grid range in the resulting plane. The cases with
  // a centre at 39 degrees 3 minutes north have their lattice around zero. The two with a meridian
  // alone have it thousands of units up, so a grid near zero would miss the data.
  const struct {
    std::string parameters, grid;
  } cases[] = {
      {"1\n6378.137\n6356.752\n" + meridian + "0.9996\n", "-6,6,.5\n4310,4335,.5\n"},
      {"9" + axes + meridian, "-6,6,.5\n4500,4600,.5\n"},
      {"10" + axes + centre, near_origin},
      {"11" + axes + centre, near_origin},
      {"12" + axes + centre, near_origin},
      {"13" + axes + centre, near_origin},
  };
  // Two ways of typing the same area of 7.5 minutes: one run uses this for the triangles and the
  // four corners for the grid, and `ExpectParallels` wants identical corners from both.
  const std::string quadrangle = "6\n 1\n39,7,0,N,106,0,0,W\n39,7,30,N,106,0,0,W\n";
  const std::string four_corners =
      "5\n39,7,30,N,106,0,0,W\n39,0,0,N,106,0,0,W\n39,0,0,N,105,52,30,W\n39,7,30,N,105,52,30,W\n";
  for (const auto& [parameters, grid] : cases) {
    SCOPED_TRACE(parameters);
    PutFile("P.PRJ", parameters);
    const ProgramRun run = RunExecutable("isoliner", "LAT.DAT",
                                         "P.PRJ\nN\n1\nY\n.5\n4.5\n1\nY\n N\nN\nY\nTRI\nSIXTEEN LETTERS...\n" +
                                             quadrangle + "1\n2\n2\nY\nLAT.GRD\n" + grid +
                                             "T\nY\nGRID\nSIXTEEN LETTERS.\n" + four_corners + "1\n2\n2\n");
    ASSERT_EQ(run.status, 0) << run.transcript;
    ExpectParallels(ReadMapBase("TRI"));
    ExpectParallels(ReadMapBase("GRID"));
  }
}

TEST_F(IsolinerProgram, AGridThatIsAbandonedLeavesTheFolderAsItWas) {
  PutFile("OLD.GRD", "precious");
  // The input ends at the prompt for the y range, after the file has been named. A new name must
  // leave no file, and an existing file must keep its contents.
  for (const std::string name : {"NEW.GRD", "OLD.GRD"}) {
    const ProgramRun run =
        RunExecutable("isoliner", "WATER.DAT", "N\n1\nY\n\n\n\n\n N\nN\nN\nY\n" + name + "\n0,12,1\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.transcript, HasSubstr("ENTER YMIN,YMAX,DY: "));
  }
  EXPECT_THAT(ListFiles("*.TMP"), IsEmpty());
  EXPECT_THAT(ListFiles("*.GRD"), testing::ElementsAre("OLD.GRD"));
  EXPECT_EQ(Contents("OLD.GRD"), "precious");
}

}  // namespace
}  // namespace punkta
