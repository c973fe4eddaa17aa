/*
 * Builds the fuzz targets. A scenario is a program with the files, keystrokes and plotter replies
 * that carry it through; a target adds which of these parts are mutated and its share of the
 * inputs. Small texts are joined into Parts maps, and functions such as Sectrix and Chart turn
 * those into scenarios. Targets then gathers the narrow readers, the whole programs with mutated
 * keys or data, and targets for support files, which borrow the scenarios that contain them. Files
 * and answers depend on each other, so a change to one often calls for a change to the other.
 */
#include "fuzz/scenario.h"

#include <algorithm>

#include "contouring/isoliner.h"
#include "fuzz/readers.h"
#include "posting/valplot.h"
#include "sections/sectrix.h"
#include "statistics/cumula/program.h"
#include "statistics/histova/program.h"
#include "statistics/ternax/program.h"
#include "utilities/coordex/coordex.h"
#include "utilities/tilebin/tilebin.h"
#include "xyplot/scatrix.h"

namespace punkta::fuzz {
namespace {

using Scenarios = std::vector<Scenario>;
using Text = const std::string;

// The files are tiny, so that a mutation is likely to hit something that matters.

Text kCartesian =
    "6,3,1,C\nA comment\n\"A1\" 1 1 0 0 0 10 5 1\nA-0,9,2,45,8,3,20,10,2\nB,5,5,0,0,0,15,1,30\nC,2,8,0,0,0,12,7,4\n"
    "D,8,9,90,0,0,30,2,100\nE,3,5,0,0,0,11,20,5\n";
// The head gives 5 records, 3 value columns, 0 comment lines and the location type. A record has a
// name, a location, three further numbers and the values, so the counts must change with the
// lines.
Text kDegrees =
    "5,3,0,GDD\nA1,39.01,-105.99,0,0,0,10,5,1\nA-0,39.02,-105.89,45,39.03,-105.9,20,10,2\nB,39.06,-105.94,0,0,0,15,1,"
    "30\n"
    "C,39.11,-105.98,0,0,0,12,7,4\nD,39.12,-105.88,90,0,0,30,2,100\n";
// A location takes eight items here: 39,0,36,N and 105,59,24,W for A1 are the 39.01 and -105.99 of
// kDegrees, since 36 seconds are .01 of a degree.
Text kDms =
    "4,3,0,GDMS\nA1,39,0,36,N,105,59,24,W,0,0,0,10,5,1\nA-0,39,1,12,N,105,53,24,W,45,39.03,-105.9,20,10,2\n"
    "B,39,3,36,N,105,56,24,W,0,0,0,15,1,30\nD,39,7,12,N,105,54,48,W,90,0,0,30,2,100\n";
Text kUnlocated = "4,3,0,N\nA,10,5,1\nB,20,10,2\nC,15,1,30\nD,30,2,100\n";
// B and C lie near opposite poles and on either side of the 180th meridian, at 179 and -179, which
// are just 2 degrees apart.
Text kWorld =
    "5,3,0,GDD\nA,0,0,0,0,0,10,5,1\nB,80,179,0,-80,-179,20,10,2\nC,-80,-179,0,0,0,15,1,30\n"
    "D,45,-90,0,0,0,12,7,4\nE,-45,90,0,0,0,30,2,100\n";

// Mutation alone seldom makes data and answers that are extreme together and still fit each other.
Text kHuge =
    "4,3,0,C\nA,0,0,0,0,0,1E37,1E38,1\nB,1E38,0,0,1E38,1E38,1E38,3E38,1E38\n"
    "C,1E38,1E38,0,0,0,5E37,2E38,1E-38\nD,0,1E38,0,0,0,9E37,1E38,1E9\n";
// The second column lies below the smallest normal float, about 1.18E-38, and the third spans just
// 1 to 1.0000001, one step of a float.
Text kTiny =
    "4,3,0,C\nA,0,0,0,0,0,1E-38,1E-44,1\nB,1E-37,0,0,0,0,3E-38,2E-44,1\n"
    "C,1E-37,1E-37,0,0,0,2E-38,3E-44,1\nD,0,1E-37,0,0,0,4E-38,5E-44,1.0000001\n";

Text kMetres = "2,1,1,C\nA comment\nA,400000,4320000,0,410000,4330000,1.5\nB,-2000,4000000,10,0,0,7\n";

// The two radii differ for an ellipsoid and agree for a sphere, which projections 9 to 13 get.
Text kEllipsoid = "6378.137\n6356.752\n", kSphere = "6371\n6371\n", kMeridian = "105,0,0,W\n";
// Constants in one file are set up from top to bottom, so a text must stand below those it is
// joined from.
Text kParallels = "37,0,0,N\n41,0,0,N\n", kCentre = "39,0,0,N\n" + kMeridian;
// The entry for a code stands at place code - 1, where ProjectionOf looks it up. A new projection
// goes at the end, and the loop in ReaderTargets takes it in by the size of the list.
const std::vector<std::string> kProjections{
    "1\n" + kEllipsoid + kMeridian + ".9996\n",
    "2\n" + kEllipsoid + kParallels + kMeridian,
    "3\n" + kEllipsoid + kParallels + kMeridian,
    "4\n" + kEllipsoid + kMeridian,
    "5\n" + kEllipsoid + kMeridian,
    "6\n" + kEllipsoid + kMeridian + "1\n",
    "7\n" + kEllipsoid + "1\n" + kCentre + "38,0,0,N,107,0,0,W\n41,0,0,N,104,0,0,W\n",
    "8\n" + kEllipsoid + kParallels + kMeridian,
    "9\n" + kSphere + kMeridian,
    "10\n" + kSphere + kCentre,
    "11\n" + kSphere + kCentre,
    "12\n" + kSphere + kCentre,
    "13\n" + kSphere + kCentre};

// The second number of a head counts the command lines below it: symbol 15 has 5, from its first
// PM to its last.
Text kSymbols =
    "1,1,0,0,0\nCI,1,0\n9,2,0,0,0\nPU,-.5,0\nPD,1,0\n11,3,0,0,0\nPM,0,0\nCI,1,0\nPM,2,0\n"
    "15,5,0,0,0\nPM,0,0\nPU,0,.5\nPD,-.5,-1\nPD,1,0\nPM,2,0\n50,2,0,0,0\nPU,0,-1\nPD,0,1\n";
// A head holds the character code and the number of lines that follow: 45,2 is the minus sign with
// 2, and 65,5 is A with 5, the line -64,-64 counted in.
Text kFont = "45,2\n2,16\n22,16\n48,3\n0,0\n12,32\n24,0\n49,2\n12,0\n12,32\n65,5\n0,0\n12,32\n-64,-64\n12,32\n24,0\n";
Text kPlotterFile =
    "\"COM1:9600,N,8,1\"\n0,0,0\n1,.2\n2,1\n3,1\n4,2\n5,2\n6,2\n1,.4\n2,2\n3,2\n4,3\n5,3\n6,3\n1,.6\n2,3\n3,3\n4,4\n5,"
    "4\n6,4\n";

// Used in three ways: as a plotter's reply, as the typed answer for a plot to disk, and as the
// first line of the registration points.
Text kPaper = "250,596,10250,7796\n";
Text kSetUpReplies = "1024\n1024\n1024\n1024\n" + kPaper;
// The three points at the end lie within 16 units of those in kRegistrationPoints, as 1000,6700
// does of 1016,6706, so that the two sets nearly agree.
Text kRegisteringReplies = "1024\n1024\n1024\n" + kPaper + "1000,6700,1\n1020,2030,1\n5700,2040,1\n";
Text kRegistrationPoints = kPaper + "1016 6706\n1016 2032\n5690 2032\n";
Text kRegisteredPlot = "SP 1;\nPU;\nPA 1016,2032;\nPD;\nPA-5,6706;\nCI 20 ,5;\n\x03PA 7,8;\nSP 0;\n";

Text kSquare = "0,10\n0,0\n10,0\n10,10\n";
Text kQuadrangle = "39,7,30,N,106,0,0,W\n39,0,0,N,106,0,0,W\n39,0,0,N,105,52,30,W\n39,7,30,N,105,52,30,W\n";
Text kSheet = "1,1\nN\n25,2\n0,.05,.07\n";
Text kSquareHead = "IN.DAT\nN\n" + kSquare + ".5,.5\n" + kSheet;
Text kQuadrangleHead = "IN.DAT\nN\n" + kQuadrangle + "90000,90000\n" + kSheet;
// Keeps the product of side and scale that kSquareHead has: 1E38 times 5E-38 is 5, as is 10 times
// .5.
Text kHugeHead = "IN.DAT\nN\n0,1E38\n0,0\n1E38,0\n1E38,1E38\n5E-38,5E-38\n" + kSheet;
Text kWorldHead =
    "IN.DAT\nN\n85,0,0,N,179,0,0,W\n85,0,0,S,179,0,0,W\n85,0,0,S,179,0,0,E\n85,0,0,N,179,0,0,E\n2E8,2E8\n" + kSheet;
// With Y the corners are missing from the file, so a scenario that uses this head types at least
// one among its keys.
Text kTypedHead = "IN.DAT\nY\n90000,90000\n0,0\nY\n25,2\n0,.05,.07\n";
Text kStack = "C,0,150,50,50\n1,2,3,1,.3,45\n2,3,0,2,.4,0\n3,4,0,0,0,0\n", kProfile = "P,0,40,10,20\n1,2,4,0,0,0\n";
Text kBlocks = "Y,0,-.3,10\n1,2,A1\n0,15,4,15,40,Y\n15,25,3,1,65,N\n0,1,A\n0,0,1,11,40,Y\n";
// The rectangle holds one site of kCartesian, C at 2,8. kQuadrangleAreas likewise holds C of
// kDegrees, at 39.11,-105.98.
Text kSquareAreas = "1,7\n3,7\n3,9\n1,9\n";
Text kQuadrangleAreas = "39,7,0,N,106,0,0,W\n39,6,0,N,106,0,0,W\n39,6,0,N,105,58,0,W\n39,7,0,N,105,58,0,W\n";
// The fourth point, 4,6, cuts a notch into the upper side, so the outline is not convex.
Text kSquareTrim = "0,0\n10,1\n9,10\n4,6\n0,9\n", kQuadrangleTrim = "39,-106\n39,-105.8\n39.2,-105.8\n39.2,-106\n";

/// Sites in rows of four, so that many lie on a line or a circle, with values that make saddles. The 17th lies on the
/// first.
std::string Lattice(int count) {
  std::string text = std::to_string(count) + ",3,0,C\n";
  for (int i = 0; i < count; ++i) {
    // Site 1 gets column 1, row 0 and the value 10; site 5 gets column 1, row 1 and the value 0.
    // Rows start again after four, so site 16 returns to the first place.
    const int column = i % 4, row = i / 4 % 4;
    text += "A," + std::to_string(3 * column) + ',' + std::to_string(3 * row) + ",0,0,0," +
            std::to_string((column + row) % 2 * 10) + ",0,0\n";
  }
  return text;
}

// merge moves over just the parts whose names more lacks, so the right side wins. That is how
// ScreenOf("EGAC") replaces the VGAC of kScreen, and why the order of a sum matters.
Parts operator+(Parts parts, Parts more) {
  more.merge(parts);
  return more;
}

const Parts kScreen{{"CONFIG8.SCR", "VGAC\n"}};
const Parts kSupport = kScreen + Parts{{"CONFIG8.SYM", kSymbols}, {"0.FNT", kFont}};
const Parts kPlotter{{"CONFIG8.PLT", kPlotterFile}, {kReplies, kSetUpReplies}};

// Keys lie in the same map as files, under kKeys, so a later Keys in a sum replaces the earlier
// keys rather than adding to them.
Parts Keys(Text& keys) { return {{kKeys, keys}}; }
Parts Data(Text& data) { return {{"IN.DAT", data}}; }
Parts Control(Text& control) { return {{"MAP.CTL", control}}; }
Parts ScreenOf(Text& kind) { return {{"CONFIG8.SCR", kind}}; }
Parts ProjectionOf(int code) { return {{"MAP.PRJ", kProjections.at(code - 1)}}; }

Scenarios Sectrix() {
  // Puts the scenario's own parts last, so that they override the common ones, as the screen does
  // in profile.
  const auto run = [](Text& name, const Parts& parts, bool mouse = false) {
    return Scenario{"sectrix " + name,           sections::SectrixMain, "MAP.CTL",
                    kSupport + kPlotter + parts, Writes::kReports,      mouse};
  };
  const Parts stack = Data(kCartesian) + Control(kSquareHead + kStack);
  // The keys answer the program's questions in turn, and ScenariosEndNormally wants them used up,
  // so an added or removed question has to be matched here. The crowded run piles 502 sites on the
  // 16 places of Lattice, 31 or 32 on each.
  return {run("stack", stack + Keys("Y\nG5\nF5\nAK\n0,4\n10,6\nPY\nOUT\nTITLE\nID\nOUT.HPG\n" + kPaper + "N\nX")),
          run("mouse", stack + Keys("\nB{100,100}{400,400}H{200,200} CF9\nA\n{50,230}{480,200} \nIP\n \nX"), true),
          run("profile", Data(kDegrees) + ProjectionOf(3) + Control(kQuadrangleHead + kProfile) + ScreenOf("EGAC") +
                             Keys("\n\nG0,2,30\nF9\nAK\n39,1,0,N,106,0,0,W\n39,7,0,N,105,52,0,W\n Y\nOUT\nT\nX")),
          run("huge", Data(kHuge) + Control(kHugeHead + "C,0,3E38,1E38,1E38\n1,2,3,1,.3,45\n3,3,0,2,.4,0\n") +
                          Keys("\nG5E37\nF1E38\nAK\n0,0\n1E38,1E38\n Y\nOUT\nT\nID\nOUT.HPG\n" + kPaper + "N\nX")),
          run("world",
              Data(kWorld) + ProjectionOf(4) + Control(kWorldHead + kProfile) +
                  Keys("\n\nG60,0,0\nF9999\nA\n{100,200}{400,250} \nB{9,9}{300,300}G30,0,0\nX"),
              true),
          run("crowded", Data(Lattice(502)) + Control(kSquareHead + kProfile) + Keys("\nF99\nAK\n-1,4\n11,6\n \nX")),
          run("cursor keys", Data(kDms) + Control(kTypedHead + kStack) + ScreenOf("CGAC") +
                                 Keys("1\n39,7,30,N,106,0,0,W\n\n^C\nB^K\n^H^M\nDF9\nA\n^KF^K^K\n^MF^M^M^M\n \nX"))};
}

Scenarios Valplot() {
  const auto run = [](Text& name, const Parts& parts, bool mouse = false) {
    return Scenario{"valplot " + name, posting::ValplotMain, "MAP.CTL", kSupport + parts, Writes::kPointData, mouse};
  };
  const Parts square = Data(kCartesian) + Control(kSquareHead + kBlocks);
  const Parts areas{{"MAP.EXC", kQuadrangleAreas}};
  // Stands in the middle of longer dialogues, so it must end with a line break, which kPaper
  // supplies.
  Text to_disk = "D\nOUT.HPG\n" + kPaper;
  return {run("edits",
              square + Parts{{"MAP.EXC", kSquareAreas}, {kLater + "IN.DAT", kCartesian}} +
                  Keys("\nY\nMAP.EXC\nS\nF99\nA{75,414}AA135\nB{99,300}XXG5\nB{50,50}{400,450}C`HNEW.DAT\nX" + to_disk +
                       "Y\nY\n4\nY\nQ\nN\n"),
              true),
          run("projected", Data(kDegrees) + ProjectionOf(2) + Control(kQuadrangleHead + kBlocks) + areas +
                               ScreenOf("EGAC") +
                               Keys("\n\nY\nMAP.EXC\nS\nF99\nA^I\nAB^H^M\nXXG0,2,30\nXN\n" + to_disk +
                                    "Y\nY\n0,3,0\nY\nQ\nY\nNEW.DAT\nN\n")),
          run("typed corners", Data(kDms) + ProjectionOf(7) + Control(kTypedHead + kBlocks) + ScreenOf("HERM") +
                                   Keys("5\n\n" + kQuadrangle + "\n\nS\nF99\nA\nAA10\nB^I\nXXHNEW.DAT\nXQ\nY\nQUIT\n")),
          run("huge", Data(kHuge) + Control(kHugeHead + "N,0,0,0\n1,1,A\n0,3E38,4,1,40,Y\n") +
                          Keys("\n\nS\nF99\nA\nAB^I\nXXHNEW.DAT\nX" + to_disk + "Y\nY\n5E37\nQ\n\n")),
          run("world",
              Data(kWorld) + ProjectionOf(4) + Control(kWorldHead + kBlocks) +
                  Keys("\n\n\nS\nF99\nA{260,230}AB{9,9}XXG60,0,0\nHNEW.DAT\nXQ\n\n"),
              true),
          run("plotter", square + kPlotter + Keys("\n\nP\n Y\nY\n5\n" + to_disk + "\n\nD\nOUT.HPG\nY\n\n\nN\nN\n\n")),
          run("registered", square + kPlotter +
                                Parts{{kReplies, kSetUpReplies + kRegisteringReplies},
                                      {kLater + "REGIST.PTS", kRegistrationPoints},
                                      {kLater + "REGIST.HPG", kRegisteredPlot}} +
                                Keys("\n\nPR\n `Y\n\n`\n\n\n\n\nQ\n\n"))};
}

// Makes one scenario; the function without parameters below collects them. It adds kScreen rather
// than kSupport, so these scenarios hold no symbol or font file, and the symbol and font targets
// pass them over.
Scenario Isoliner(Text& name, const Parts& parts, bool mouse = false) {
  return {"isoliner " + name, contouring::IsolinerMain, "IN.DAT", kScreen + parts, Writes::kGrids, mouse};
}

Scenarios Isoliner() {
  Text codes = "5\n6\n2\n";
  return {
      Isoliner("grid", Data(kCartesian) + Parts{{"MAP.TRM", kSquareTrim}} +
                           Keys("Y\nMAP.TRM\nY\n1\nY\n10\n30\n5\nY\n N\nN\nY\nOUT\nT\n1\n10,10\n" + codes +
                                "Y\nOUT.GRD\n0,10,2\n0,10,1\nT\nY\nGRID\nT\n3\n" + kSquare + codes)),
      Isoliner("huge", Data(kHuge) + Keys("N\n1\nY\n\n\n\n\n N\nY\nD\n "
                                          "XN\nY\nOUT.GRD\n0,1E38,2E37\n0,1E38,2E37\nT\nY\nGRID\nT\n1\n1E38,1E38\n" +
                                          codes)),
      Isoliner(
          "tiny",
          Data(kTiny) +
              Keys("N\n1\nY\n1E-38\n4E-38\n1E-38\nY\n N\nY\nD\n XN\nY\nOUT.GRD\n0,1E-37,2E-38\n0,1E-37,2E-38\nT\nN\n")),
      Isoliner("world", Data(kWorld) + ProjectionOf(12) +
                            Keys("MAP.PRJ\nN\n1\nY\n\n\n\n\n N\nN\nY\nOUT\nT\n5\n" + kQuadrangle + codes + "N\n")),
      Isoliner(
          "lattice",
          Data(Lattice(17)) +
              Keys("N\n1\nN\n0\n10\n5\nY\n N\nN\nN\nY\nOUT.GRD\n0,9,3\n0,9,3\nT\nY\nGRID\nT\n2\n0,0\n9,9\n" + codes)),
      Isoliner("review",
               Data(kCartesian) + Keys("N\n2\nN\n\n\n\n\n N\nY\nE9\nA{100,400} RD{200,200}RB{50,50}{300,400}GCXN\nN\n"),
               true),
      Isoliner("projected",
               Data(kDegrees) + ProjectionOf(10) + Parts{{"MAP.TRM", kQuadrangleTrim}} + ScreenOf("EGAC") +
                   Keys("MAP.PRJ\nY\nMAP.TRM\nN\n1\nY\n\n\n\n\n N\nN\nY\nOUT\nT\n1\n39,7,30,N,106,0,0,W\n" + codes +
                        "Y\nOUT.GRD\n-90,-70,4\n0,16,4\nT\nY\nGRID\nT\n5\n" + kQuadrangle + codes)),
      Isoliner("cursor keys",
               Data(kDms) + ProjectionOf(5) + ScreenOf("CGAM") +
                   Keys("MAP.PRJ\nN\n3\nY\n0\n90\n30\nY\n Y\n\n\n10\nY\n N\nY\nE99\nAF^I^M\n    XN\nN\n"))};
}

/// A chart program's answers up to its first plot, for each data file, and those that differ after it.
struct ChartKeys {
  // The answers fit the data they are used with: linear goes with kUnlocated, logarithmic with
  // kCartesian on the plotter, huge with kHuge and tiny with kTiny.
  std::string linear, logarithmic, huge, tiny;
  // Defaults for the programs that do not differ here. Chart types exit last, after_plot when a
  // plot is done, and before_plotter ahead of the blank that precedes the ending.
  std::string exit = "0\n", after_plot = "\n", before_plotter;
};

Scenarios Chart(Text& name, const Program& program, const ChartKeys& keys) {
  Text ending = keys.after_plot + "N\nY\nOUT\nTITLE\n" + keys.exit;
  // Plots to disk and then goes through the ending. For scatrix its own answers are followed by an
  // empty line, Y, D, OUT.HPG, the line of kPaper, an empty line, N, Y, OUT, TITLE and 5.
  Text on_disk = keys.after_plot + "Y\nD\nOUT.HPG\n" + kPaper + ending;
  Text on_plotter = keys.after_plot + "Y\nP\n" + keys.before_plotter + " " + ending;
  // The last scenario passes an empty argument and types IN.DAT instead, so that both ways of
  // naming the data file are tried.
  return {
      {name + " to disk", program, "IN.DAT", kSupport + Data(kUnlocated) + Keys(keys.linear + on_disk)},
      {name + " huge", program, "IN.DAT", kSupport + Data(kHuge) + Keys(keys.huge + on_disk)},
      {name + " tiny", program, "IN.DAT", kSupport + Data(kTiny) + Keys(keys.tiny + on_disk)},
      {name + " to the plotter", program, "",
       kSupport + kPlotter + ScreenOf("CIII") + Data(kCartesian) + Keys("IN.DAT\n" + keys.logarithmic + on_plotter)}};
}

Scenarios Coordex() {
  Scenarios all;
  const auto add = [&](int choice, Text& data, const Parts& parts, Text& keys) {
    // The number keeps the names apart, which matters because ScenariosEndNormally runs a name
    // once. Five calls come before the loop, so code 3 makes coordex 10 and 11.
    all.push_back({"coordex " + std::to_string(all.size() + 1), utilities::CoordexMain, "IN.DAT",
                   parts + Data(data) + Keys(std::to_string(choice) + '\n' + keys + "NEW.DAT\n"),
                   Writes::kConvertedData});
  };
  add(1, kDms, {}, "");
  add(2, kDegrees, {}, "");
  add(3, kDms, ProjectionOf(1), "MAP.PRJ\n");
  add(6, kMetres, ProjectionOf(1), "MAP.PRJ\nN\n");
  add(6, kMetres, ProjectionOf(4), "MAP.PRJ\n");
  for (int code = 1; code <= 8; ++code) {
    add(4, kDegrees, ProjectionOf(code), "MAP.PRJ\n");
    add(5, kMetres, ProjectionOf(code), "MAP.PRJ\nY\n");
  }
  return all;
}

Scenarios Tilebin() {
  Scenarios all;
  for (Text& data : {kCartesian, kDegrees, kDms}) {
    all.push_back({"tilebin " + std::to_string(all.size() + 1), utilities::TilebinMain, "",
                   Data(data) + Keys("IN.DAT\n4\n3\nNEW.DAT\n"), Writes::kPointData});
  }
  return all;
}

// Targets forms its names from these keys and also compares three of them to decide a share, so a
// renaming must be carried through there as well.
std::map<std::string, Scenarios> WholePrograms() {
  return {{"sectrix", Sectrix()},
          {"valplot", Valplot()},
          {"isoliner", Isoliner()},
          {"scatrix", Chart("scatrix", xyplot::ScatrixMain,
                            {"1\n1\n0,10,10\n2\n0,5,5\n2,15,50\n", "4\n1\n3\n4,1,50\n",
                             "2\n1\n0,2E37,5E37\n3\n2,1,50\n", "3\n2\n1\n0,1E-38,2E-38\n2,1,50\n", "5\n"})},
          {"cumula", Chart("cumula", statistics::StartProbabilityProgram,
                           {"1\nN\n2,15,70\nN\n0,10\n", "3\nY\n2,1,70\nY\n0,.5\n", "2\nN\n2,1,70\nN\n0,1E38\n",
                            "1\nN\n2,1,70\nN\n0,1E-38\n"})},
          {"ternax", Chart("ternax", statistics::StartTernaryProgram,
                           {"1\n2\n3\n2,11,60\n", "3\n1\n2\n4,1,70\n", "1\n2\n3\n2,1,60\n", "1\n2\n2\n2,1,60\n", "0\n",
                            "\n", "Y\n"})},
          {"histova",
           Chart("histova", statistics::StartStatisticsProgram,
                 {"Y\nY\nY\nOUT.TXT\n1\nN\n\n5\n10\n\n2\n", "Y\nY\nN\n3\nY\n\n0\n1\n\n0\n",
                  "Y\nY\nY\nOUT.TXT\n2\nN\n\n0\n1E38\n\n2\n", "Y\nY\nN\n2\nN\n\n0\n1E-44\n\n2\n", "0\n", "\nN\n"})},
          {"coordex", Coordex()},
          {"tilebin", Tilebin()}};
}

// The plotter and registration scenarios serve two targets each, which differ in the part they
// mutate.
std::vector<Target> ReaderTargets() {
  Scenarios data, projections;
  for (Text& file : {kCartesian, kDegrees, kDms, kUnlocated}) {
    data.push_back({"data " + std::to_string(data.size() + 1), UsePointData, "", Data(file)});
  }
  for (int code = 1; code <= std::ssize(kProjections); ++code) {
    projections.push_back({"projection " + std::to_string(code), UseProjection, "", ProjectionOf(code)});
  }
  const Parts square = kScreen + Data(kCartesian), quadrangle = kScreen + Data(kDms) + ProjectionOf(1);
  const Parts symbols{{"CONFIG8.SYM", kSymbols}}, blocks = symbols + Keys("\n");
  const Scenario plotter{"plotter", UsePlotter, "", kScreen + kPlotter};
  const Scenario registration{
      "registration", UseRegistration, "",
      Keys("\n\n\n\n\n") +
          Parts{{"REGIST.PTS", kRegistrationPoints}, {"REGIST.HPG", kRegisteredPlot}, {kReplies, kRegisteringReplies}}};
  const auto exclusion = [](Text& name, const Parts& parts, Text& areas, Text& keys) {
    return Scenario{name, posting::ValplotMain, "MAP.CTL",
                    kSupport + parts + Parts{{"MAP.EXC", areas}} + Keys(keys + "Y\nMAP.EXC\nQ\n\n")};
  };
  // An entry holds the name, the share, the mutated parts and the scenarios. Fuzz divides by the
  // sum of the shares of all targets, 1014, so a share of 80 gets 78,896 of a million inputs, and
  // raising one share takes inputs from the others. In projected blocks the last Keys replaces the
  // one inside blocks.
  return {{"point-data-reader", 80, {"IN.DAT"}, data},
          {"projection-reader", 80, {"MAP.PRJ"}, projections},
          {"section-control-reader",
           40,
           {"MAP.CTL"},
           {{"stack", UseSectionControl, "", square + Control(kSquareHead + kStack) + Keys("\n")},
            {"profile", UseSectionControl, "", quadrangle + Control(kQuadrangleHead + kProfile) + Keys("\n\n")}}},
          {"posting-control-reader",
           40,
           {"MAP.CTL"},
           {{"blocks", UsePostingControl, "", square + blocks + Control(kSquareHead + kBlocks)},
            {"projected blocks", UsePostingControl, "",
             quadrangle + blocks + Control(kQuadrangleHead + kBlocks) + Keys("\n\n")}}},
          {"key-sequence-reader",
           15,
           {"TYPED.TXT"},
           {{"pipe",
             UseStreamHost,
             "",
             {{"TYPED.TXT", "A\x1B[A\x1B[20~q\n1.5,\xC3\xA9\r\n\x1BOP\x1B[1;5C\x1B[5~\n2,\"B\"\n\x1B"}}}}},
          {"symbol-reader", 25, {"CONFIG8.SYM"}, {{"symbols", UseSymbols, "", symbols}}},
          {"font-reader", 30, {"0.FNT"}, {{"font", UseFont, "", {{"0.FNT", kFont}}}}},
          {"screen-reader", 5, {"CONFIG8.SCR"}, {{"screen", UseScreenKind, "", kScreen}}},
          {"plotter-file-reader", 30, {"CONFIG8.PLT"}, {plotter}},
          {"reply-reader", 30, {kReplies}, {plotter, registration}},
          {"registration-reader", 25, {"REGIST.PTS", "REGIST.HPG"}, {registration}},
          {"exclusion-reader",
           15,
           {"MAP.EXC"},
           {exclusion("areas", square + Control(kSquareHead + kBlocks), kSquareAreas, "\n"),
            exclusion("projected areas", quadrangle + Control(kQuadrangleHead + kBlocks), kQuadrangleAreas, "\n\n")}}};
}

}  // namespace

std::vector<Target> Targets() {
  std::vector<Target> targets = ReaderTargets();
  Scenarios all;
  for (const auto& [name, scenarios] : WholePrograms()) {
    // The three map programs get about twice the share of the others for mutated keys, and the
    // same share for mutated data.
    const bool draws_maps = name == "sectrix" || name == "valplot" || name == "isoliner";
    targets.push_back({name + "-keys", draws_maps ? 40 : 19, {kKeys}, scenarios});
    targets.push_back({name + "-data", 20, {"IN.DAT", kLater + "IN.DAT"}, scenarios});
    all.insert(all.end(), scenarios.begin(), scenarios.end());
  }
  // Taken by value, since the elements of a braced list are constant and scenarios are added to
  // the copy.
  for (Target target : {Target{"control", 70, {"MAP.CTL"}},
                        {"projection", 40, {"MAP.PRJ"}},
                        {"symbol", 10, {"CONFIG8.SYM"}},
                        {"font", 6, {"0.FNT"}},
                        {"screen", 3, {"CONFIG8.SCR"}},
                        {"plotter-file", 6, {"CONFIG8.PLT"}},
                        {"replies", 10, {kReplies}},
                        {"registration", 5, {kLater + "REGIST.PTS", kLater + "REGIST.HPG"}},
                        {"exclusion", 15, {"MAP.EXC"}},
                        {"trim", 20, {"MAP.TRM"}}}) {
    // Looks for the first part alone. For MAP.TRM this finds the grid and projected runs of
    // Isoliner; a part that no scenario had would leave its target without scenarios.
    std::ranges::copy_if(all, std::back_inserter(target.scenarios),
                         [&](const Scenario& scenario) { return scenario.parts.contains(target.parts.front()); });
    targets.push_back(target);
  }
  return targets;
}

}  // namespace punkta::fuzz
