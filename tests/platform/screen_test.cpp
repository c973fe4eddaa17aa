/*
 * Drives Screen, Canvas and Console on a ScriptedHost, which feeds typed keys in and keeps both
 * the picture and a transcript of the text. Text positions are row and column from 1, pixels are x
 * and y from 0, and drawing goes through the view that SetView lays over part of the screen. The
 * last test needs no host and works on Mouse alone.
 */
#include <gmock/gmock.h>

#include "platform/console.h"
#include "platform/text_screen.h"
#include "support/scripted_host.h"

namespace punkta {
namespace {

constexpr Colour kRed{4};

class ScreenTest : public testing::Test {
 protected:
  // The members below refer to the host, so it has to be declared first.
  ScriptedHost host;
  Console console{host};
  Screen& screen = host.screen();
  Canvas& canvas = screen.canvas();
};

TEST_F(ScreenTest, ACharacterWrittenAgainCoversWhatWasDrawnOverIt) {
  screen.SetMode(kColour640x480);
  screen.WriteAt({2, 1}, "A");
  // Text row 2 begins at y = 16. The second A repaints x 0 to 7 with its cell, which leaves 8 of
  // the 16 red pixels.
  canvas.DrawLine({0, 16}, {15, 16}, kRed);
  screen.WriteAt({2, 1}, "A");
  EXPECT_EQ(host.CountPixels(kRed), 8);
}

TEST_F(ScreenTest, TextWrapsAndScrollsAndTheTranscriptFollowsTheMoves) {
  screen.SetColours(Colour::kWhite, Colour::kBlue);
  // A and B fill columns 79 and 80, and C wraps to row 25. The line feed after D then scrolls
  // everything up by one row.
  screen.WriteAt({24, 79}, "ABC");
  screen.WriteAt({25, 5}, "D\n");
  screen.WriteAt({2, 3}, "E");
  screen.WriteAt({2, 1}, "F");
  EXPECT_EQ(host.Row(23), std::string(78, ' ') + "AB");
  EXPECT_EQ(host.Row(24), "C   D");
  EXPECT_EQ(host.picture().CellAt({25, 1}).background, Colour::kBlue);
  // Wrapping adds no line break to the transcript. The move from column 2 to column 5 becomes
  // three spaces, and the move back from E to column 1 starts a new line.
  EXPECT_EQ(host.transcript(), "ABC   D\nE\nF");
}

TEST_F(ScreenTest, FrameAndClearedArea) {
  DrawFrame(screen, {2, 2}, {4, 5});
  EXPECT_EQ(host.Row(2) + host.Row(3) + host.Row(4), " \xC9\xCD\xCD\xBB \xBA  \xBA \xC8\xCD\xCD\xBC");
  // The area takes in the right side and the end of the bottom side, so only the left side
  // remains.
  ClearTextArea(screen, {3, 3}, {4, 5});
  EXPECT_EQ(host.Row(3) + host.Row(4), " \xBA \xC8");
  EXPECT_EQ(screen.cursor(), (TextPosition{3, 3}));

  // Frames with no room between their sides, and the title screen's.
  screen.Clear();
  DrawFrame(screen, {7, 10}, {8, 11});
  EXPECT_EQ(host.Row(7) + '|' + host.Row(8), std::string(9, ' ') + "\xC9\xBB|" + std::string(9, ' ') + "\xC8\xBC");
  DrawFrame(screen, {2, 5}, {24, 75});
  EXPECT_EQ(host.Row(2), std::string(4, ' ') + '\xC9' + std::string(69, '\xCD') + '\xBB');
  EXPECT_EQ(host.Row(23), std::string(4, ' ') + '\xBA' + std::string(69, ' ') + '\xBA');
  EXPECT_EQ(screen.cursor(), (TextPosition{24, 75}));  // after the bottom side, the last thing written

  // WaitAnyKey must use up the arrow key and nothing more; the b is still there afterwards and
  // comes back as a capital.
  host.Press(kUpKey).Type("b");
  WaitAnyKey(console);
  EXPECT_EQ(host.Row(25), "Hit any key to continue.");
  EXPECT_EQ(console.WaitForKey(), Key{'B'});
}

TEST_F(ScreenTest, AnswersAreEditedAndRefusedUntilTheyFit) {
  // The first answer has too few numbers. Escape wipes junk, the backspace turns 13,x into 13, and
  // the 2 makes it 13,2. Home and Delete remove the 1, and End appends, which gives 3,2,.5. The
  // empty line after it accepts the capital Y as the default.
  host.Type("1,2\njunk\x1B").Type("13,x\b2").Press(kHomeKey).Press(kDeleteKey).Press(kEndKey).Type(",.5\n\nyes\n");
  EXPECT_EQ((console.Ask<int, int, float>(Marked("PEN"))), std::tuple(3, 2, 0.5F));
  EXPECT_TRUE(console.AskYes("GO?(Y/n): "));
  EXPECT_FALSE(console.AskYes("GO?(Y/n): "));
  EXPECT_EQ(host.transcript(),
            "PEN? 1,2\n3 NUMBERS ARE EXPECTED, SEPARATED BY COMMAS\nPEN? 3,2,.5\nGO?(Y/n): \nGO?(Y/n): yes\n");
  EXPECT_EQ(host.Row(3), "PEN? 3,2,.5");
  // The script has no keys left, which ends the wait like the end of input.
  EXPECT_THROW(console.AskLine("MORE: "), Interrupted);
}

TEST_F(ScreenTest, NothingOnThePromptLineMovesThePlot) {
  screen.SetMode(kColour640x480);
  canvas.DrawPoint({10, 100}, kRed);
  const std::string name(200, 'N');
  // The comma makes the first answer two fields, so it is refused and the name is asked for again.
  host.Type("a,b\n" + name + "\n");
  EXPECT_EQ(console.Ask<std::string>(OnPromptLine("NAME: ")), name);
  console.ClearPromptLine();
  console.WriteLine("ONE MESSAGE");
  EXPECT_EQ(host.picture().PixelAt({10, 100}), kRed);
  // The first message found the bottom row empty. This one scrolls by a text row of 16 pixels,
  // taking the point from y = 100 to 84.
  console.WriteLine("ANOTHER");
  EXPECT_EQ(host.picture().PixelAt({10, 84}), kRed);
  EXPECT_EQ(host.Row(29), "ONE MESSAGE");
}

TEST_F(ScreenTest, TheViewMapsBothWaysAndClipsFarLines) {
  screen.SetMode(kColour640x350);
  canvas.SetView({100, 50, 200, 100}, {-10, -5}, {10, 5});
  // The view shows 20 by 10 units on 200 by 100 pixels, so a unit is 10 pixels. Pixels count from
  // the view's top left corner, while world y points upwards.
  EXPECT_EQ(canvas.PixelOf({-10, -5}), (Pixel{0, 100}));
  EXPECT_EQ(canvas.WorldOf({150, 25}), (WorldPoint{5, 2.5}));
  canvas.DrawLine({-1e300, 0}, {1e300, 0}, kRed);
  canvas.DrawCircle({0, 0}, 1e12, kRed);
  // The line covers x 0 to 200 with both ends included, and the huge circle adds nothing within
  // the view.
  EXPECT_EQ(host.CountPixels(kRed), 201);
  EXPECT_EQ(host.picture().PixelAt({300, 100}), kRed);
  screen.Clear();
  canvas.DrawBox({-10, -5}, {10, 5}, kRed);
  // Two sides of 201 pixels and two of 99 between the corners: 402 + 198 = 600.
  EXPECT_EQ(host.CountPixels(kRed), 600);
}

TEST_F(ScreenTest, AFarEndNeitherBendsALineNorShiftsItsPattern) {
  screen.SetMode(kColour640x480);  // world units are pixels, y downwards
  canvas.DrawLine({0, 0}, {4e9, 2e9}, kRed);
  EXPECT_EQ(host.picture().PixelAt({100, 50}), kRed);
  EXPECT_EQ(host.picture().PixelAt({100, 100}), Colour::kBlack);

  // The pattern counts from the far end: pixel x is step x + 2^32 + 4 of the line.
  screen.Clear();
  canvas.DrawLine({-4294967300.0, 10}, {100, 10}, kRed, LineMask{0xFF00});
  // The mask draws 8 steps and skips 8. Pixel 0 is step 4 of the pattern, so it is drawn up to x =
  // 3, skipped from 4 to 11 and drawn again from 12 to 19.
  for (const int x : {0, 3, 12, 19}) EXPECT_EQ(host.picture().PixelAt({x, 10}), kRed) << x;
  for (const int x : {4, 11, 20}) EXPECT_EQ(host.picture().PixelAt({x, 10}), Colour::kBlack) << x;
}

TEST_F(ScreenTest, MasksCirclesAndBlocksInAModeWithoutColours) {
  screen.SetMode(kTwoColour640x200);
  // Four steps in sixteen are drawn, here x 0 to 3 and 16 to 19. Red comes out white in this mode.
  canvas.DrawLine({0, 0}, {31, 0}, kRed, LineMask{0xF000});
  EXPECT_EQ(host.CountPixels(Colour::kWhite), 8);
  EXPECT_EQ(host.picture().PixelAt({19, 0}), Colour::kWhite);

  const PixelBlock block = canvas.SaveBlock({0, 0, 4, 4});
  // The copy's lit pixels land on x 2 to 5. Pixel 3 was lit already and goes dark, and a second
  // XOR brings it back.
  canvas.PutBlockXor({2, 0}, block);
  EXPECT_EQ(host.picture().PixelAt({3, 0}), Colour::kBlack);
  canvas.PutBlockXor({2, 0}, block);
  EXPECT_EQ(host.picture().PixelAt({3, 0}), Colour::kWhite);

  // The radius of 48 holds across; upwards it is 48 / 2.4 = 20 pixels.
  canvas.DrawCircle({300, 100}, 48, kRed);  // pixels are 2.4 times as high as wide
  for (const Pixel on : {Pixel{348, 100}, {252, 100}, {300, 80}, {300, 120}}) {
    EXPECT_EQ(host.picture().PixelAt(on), Colour::kWhite);
  }
}

TEST(Mouse, CountsPressesAndKeepsThePlaceOfAClickWithinTheLimits) {
  Mouse mouse;
  mouse.MouseSetLimits({10, 10, 100, 100});
  // The limits end at 10 + 100 = 110, so x is held there.
  mouse.Move({500, 50});
  mouse.Press(MouseButton::kLeft);
  mouse.Move({20, 20});
  EXPECT_EQ(mouse.MouseLeftButton().presses, 1);
  // Reading the presses has set the count back to zero.
  EXPECT_THAT(mouse.MouseLeftButton(), testing::FieldsAre(0, 0, true));
  EXPECT_EQ(mouse.MouseGetPosition(), (Pixel{110, 50}));
  EXPECT_EQ(mouse.MouseGetPosition(), (Pixel{20, 20}));
}

}  // namespace
}  // namespace punkta
