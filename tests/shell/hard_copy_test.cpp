/*
 * Runs the offer of a hard copy from the question on the screen to the bytes that reach a plot
 * file or a plotter. Every test shares one plot, a diagonal of 2 by 2 inches, which Run shows and
 * copies as the scripted answers direct. D leads to a file and P to the device named in
 * CONFIG8.PLT, so a test that needs a certain plotter writes that file before calling Run. The
 * diagonal ends at 2032,2032 when P1 is 0,0, and finding that point in the output shows that the
 * whole stroke arrived.
 */
#include "shell/hard_copy.h"

#include <gmock/gmock.h>

#include "charts/presentation.h"
#include "support/scripted_run.h"
#include "support/stand_in_plotter.h"

namespace punkta {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Precedes the first pen movement in each plot file. The tests compare whole files, so a change in
// the set-up commands, their spacing or their line ends has to be made here too.
constexpr std::string_view kSetUp = "IN;\r\nRO;\r\nIP;IW;\r\nSS;\r\nVS  25;\r\nFS  2;\r\n";

class HardCopyTest : public testing::Test {
 protected:
  HardCopyTest() { CopyProjectFiles("support"); }

  /// Shows the diagonal of a plot of 2 by 2 inches, and copies it as the script says.
  Outcome Run() {
    const auto program = [](Shell& plain) {
      PlotShell shell(plain);
      ShowAndCopy(shell, {2, 2}, [](Device& device) { device.PlotLine(InchPoint{0, 0}, InchPoint{2, 2}); });
    };
    return RunScripted(host_, program, "", ".");
  }

  WorkFolder folder_;
  ScriptedHost host_;
};

TEST_F(HardCopyTest, CopiesIntoPlotFilesUntilTheOfferIsDeclined) {
  // Longer than the plot that replaces it, so comparing the whole content later also shows that
  // nothing of the old file remains after the new end.
  PutFile("B.HPG", std::string(500, 'x'));
  host_.Type("\ny\nd\nA.HPG\n0,0,100,100\n");
  // This check runs between two answers, while the program is still going, so the file has to be
  // complete before the next copy is offered.
  host_.Then([] { EXPECT_EQ(Contents("A.HPG"), std::string(kSetUp) + "PU;\r\nPA 0,0;\r\nPD;\r\nPA 2032,2032;\r\n"); });
  host_.Type("\nY\nD\nB.HPG\n-500,-400,500,400\n\nY\nx\n");
  EXPECT_EQ(Run().status, 0);
  // P1 moves the plot and P2 does not scale it: 2 inches are 2032 units, so from -500,-400 the
  // line ends at 2032 - 500 = 1532 and 2032 - 400 = 1632.
  EXPECT_EQ(Contents("B.HPG"), std::string(kSetUp) + "PU;\r\nPA-500,-400;\r\nPD;\r\nPA 1532,1632;\r\n");
  EXPECT_TRUE(host_.waits().empty()) << "a file needs no pauses";
}

TEST_F(HardCopyTest, AsksAgainForANameOrAPaperThatWillNotDo) {
  const std::string plotter_file = Contents("CONFIG8.PLT");
  // A missing folder and then the plotter's own configuration file are refused as outputs, the
  // latter despite its different case. For A.HPG the first two papers are refused, and 0,0,9,9 is
  // accepted.
  host_.Type("\nY\nD\nNONE/A.HPG\nconfig8.plt\n\nA.HPG\n5,5,5,5\n0,0,0,0.001\n0,0,9,9\n\n\n");
  EXPECT_EQ(Run().status, 0);
  EXPECT_THAT(host_.transcript(),
              AllOf(HasSubstr("NONE/A.HPG: PATH NOT FOUND"), HasSubstr("(ERROR 55)"), HasSubstr("P1 AND P2 MUST BE")));
  EXPECT_EQ(host_.TimesShown("P1 AND P2 MUST BE"), 2) << "equal points, and points a hair apart";
  EXPECT_EQ(Contents("CONFIG8.PLT"), plotter_file);
  EXPECT_THAT(Contents("A.HPG"), testing::EndsWith("PA 2032,2032;\r\n"));

  const Picture picture = host_.picture();
  // The diagonal runs from the lower left pixel (89,460) to the upper right one (549,0). Both ends
  // are still in place after all the refusals.
  EXPECT_EQ(picture.PixelAt({89 + 460, 0}), Colour::kWhite) << "the plot has not been scrolled";
  EXPECT_EQ(picture.PixelAt({89, 460}), Colour::kWhite);
}

TEST_F(HardCopyTest, AFullDiskIsAFault) {
  // On Linux every write to /dev/full fails for lack of space, so the name opens normally and the
  // fault comes only with the writing.
  host_.Type("\nY\nD\n/dev/full\n0,0,9,9\n\n\n");
  EXPECT_THAT(Run(), testing::FieldsAre(1, HasSubstr("DISK FULL")));
}

TEST_F(HardCopyTest, APortThatCannotBeOpenedIsAFault) {
  PutFile("CONFIG8.PLT", "\"/dev/no-plotter:9600,N,8,1\"\n");
  host_.Type("\nY\nP\nk\n\n");
  EXPECT_THAT(Run(), testing::FieldsAre(1, HasSubstr("/dev/no-plotter")));
}

// Unquoted, the device string ends at its first comma, and the settings after it (a parity that does not exist) are
// never seen.
TEST_F(HardCopyTest, TakesTheDeviceStringAsOneItem) {
  StandInPlotter plotter;
  PutFile("CONFIG8.PLT", plotter.path() + ":9600,X,8,1\n0,0,0\n");
  host_.Type("\nY\nP\nk\n\n\n");
  EXPECT_EQ(Run().status, 0);
  EXPECT_THAT(plotter.Received(), testing::Contains("PA 2032,2032;"));
}

TEST_F(HardCopyTest, TheEndOfTheInputEndsTheWaitForASilentPlotter) {
  // With so many silent requests the script runs out while the program is still retrying, and the
  // end of the input is what stops it, with status 1.
  StandInPlotter plotter({.silent_requests = 1000});
  PutFile("CONFIG8.PLT", '"' + plotter.DeviceString() + '"');
  host_.Type("\nY\nP\nk");
  EXPECT_EQ(Run().status, 1);
  EXPECT_THAT(host_.transcript(), HasSubstr("DEVICE I/O ERROR ON PLOTTER - RETRYING"));
}

TEST_F(HardCopyTest, APlotterThatIsUnpluggedAndComesBackIsFoundAgain) {
  StandInPlotter first({.silent_requests = 1000});
  StandInPlotter second;
  // The configuration names the link and not the device, so the plotter can come back as another
  // device under the same name.
  std::filesystem::create_symlink(first.path(), "plotter");
  PutFile("CONFIG8.PLT", (folder_.path() / "plotter").string());
  // Unplugs the first plotter as soon as it has received something. This needs a thread of its own
  // because RunScripted holds the main one until the run ends. The jthread asks for a stop and
  // joins when it is destroyed, so the loop ends even if nothing is ever received, and being
  // declared after the plotters it is gone before they are.
  const std::jthread puller([&](const std::stop_token& stop) {
    while (first.Received().empty() && !stop.stop_requested()) std::this_thread::yield();
    first.Unplug();
  });
  // Swaps the link before the next key is typed, so that the retry opens the second plotter. The
  // old link has to go first, since create_symlink fails on a name that exists.
  host_.Type("\ny\np\n ").Then([&] {
    std::filesystem::remove("plotter");
    std::filesystem::create_symlink(second.path(), "plotter");
  });
  host_.Type(" \n\n");
  EXPECT_EQ(Run().status, 0);
  EXPECT_THAT(host_.transcript(), HasSubstr("ERROR CODE  68  ON OPENING PLOTTER\nHIT ANY KEY TO RETRY"));
  EXPECT_THAT(second.Received(), testing::Contains("PA 2032,2032;"));
}

}  // namespace
}  // namespace punkta
