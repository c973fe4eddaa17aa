/*
 * Asks for the four corners of a map data base and converts them to its point type. The form
 * decides the dialogue: geographic corners go by the type of map, Cartesian ones by a menu that
 * repeats until an option is valid.
 */
#include "contouring/corner_dialogue.h"

#include <optional>
#include <string>

#include "maps/corner_entry.h"

namespace punkta::contouring {
namespace {

MapCorners Rectangle(CoordinatePair lower_left, CoordinatePair upper_right) {
  // The order is upper left, lower left, lower right, upper right. From (0,0) and (30,20) come
  // (0,20), (0,0), (30,0) and (30,20).
  return {{{lower_left.first, upper_right.second}, lower_left, {upper_right.first, lower_left.second}, upper_right}};
}

MapCorners AskCartesianCorners(Console& console) {
  const Prompt upper_right = "ENTER UPPER RIGHT CORNER (X,Y): ";
  while (true) {
    console.WriteLine("OPTIONAL METHODS FOR SPECIFYING DATA BASE CORNERS ");
    for (const char* method : {" 1 - SPECIFY UPPER RIGHT CORNER(X,Y)", " 2 - SPECIFY LOWER LEFT(X,Y), UPPER RIGHT(X,Y)",
                               " 3 - ALL FOUR CORNERS"}) {
      console.WriteLine(std::string(10, ' ') + method);
    }
    console.WriteLine();
    const int option = console.Ask<int>("ENTER OPTION: ");
    if (option == 1 || option == 2) {
      // The lower left corner has a statement of its own, so its question surely comes before the
      // one for the upper right; the order of function arguments is not fixed.
      const CoordinatePair origin = option == 1 ? CoordinatePair{} : AskXY(console, "ENTER LOWER LEFT CORNER (X,Y): ");
      return Rectangle(origin, AskXY(console, upper_right));
    }
    if (option == 3) {
      // A braced list is evaluated from left to right, so the questions appear in the order
      // written here.
      return {AskXY(console, "ENTER UPPER LEFT CORNER (X,Y):  "), AskXY(console, "ENTER LOWER LEFT CORNER (X,Y):  "),
              AskXY(console, "ENTER LOWER RIGHT CORNER (X,Y): "), AskXY(console, upper_right)};
    }
    console.screen().WriteAt({25, 1}, "INVALID OPTION - HIT ANY KEY TO RETRY");
    console.WaitForKey();
    console.screen().Clear();
  }
}

MapCorners AskCornersByMapType(Shell& shell) {
  const std::optional<Quadrangle> quadrangle = AskMapType(shell.console, AfterInvalidType::kClearScreen);
  return quadrangle ? AskQuadrangleCorners(shell, *quadrangle) : AskGeographicCorners(shell);
}

}  // namespace

MapBaseCorners AskDataBaseCorners(Shell& shell, MapBaseForm form) {
  const MapCorners corners =
      form == MapBaseForm::kGeographic ? AskCornersByMapType(shell) : AskCartesianCorners(shell.console);
  const auto stored = [&corners](int i) { return MapBasePoint(corners[i].first, corners[i].second); };
  return {stored(0), stored(1), stored(2), stored(3)};
}

}  // namespace punkta::contouring
