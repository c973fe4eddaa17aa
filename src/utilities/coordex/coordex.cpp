/*
 * Copies a point-data file with its locations in another form. `CoordexMain` reads the header,
 * lets the user choose a conversion and an output file, then writes the new header and the records
 * one at a time. Header, comment lines and records are taken from one reader in file order, so
 * these steps cannot change places. The chosen `Conversion` governs both how a location is read
 * and how it is written.
 */
#include "utilities/coordex/coordex.h"

#include <array>
#include <string>
#include <string_view>

#include "shell/guards.h"
#include "shell/point_data_writer.h"
#include "shell/projection_prompt.h"
#include "utilities/coordex/conversion.h"
#include "utilities/start_up.h"

namespace punkta::utilities {
namespace {

constexpr Title kTitle{.name = "   C  O  O  R  D  E  X", .version = "    Version 8.00    "};
constexpr ProjectionOptions kProjections{.highest_code = 8};
constexpr std::string_view kCartesianTemplate =
    R"(!\             \! ########.#### ########.#### ### ########.#### ########.####)";

struct MenuItem {
  LocationKind from, to;
  std::string_view first_line, second_line;
};

// The place in the array is the number the user types: choice 3 picks `kMenu[2]`. An item that
// moves needs a new number in its wording, while its pair of kinds decides what is done.
constexpr std::array<MenuItem, 6> kMenu{{
    {LocationKind::kDms, LocationKind::kDecimalDegrees,  //
     "1 - CONVERT LATITUDE LONGITUDE (DD,MM,SS,C,DDD,MM,SS,C)", "    TO DECIMAL DEGREES(DD)"},
    {LocationKind::kDecimalDegrees, LocationKind::kDms,  //
     "2 - CONVERT LATITUDE LONGITUDE (DECIMAL DEGREES) TO ", "    DEGREES,MINUTES,SECONDS (DD,MM,SS,C,DDD,M,SS,C)"},
    {LocationKind::kDms, LocationKind::kCartesian,  //
     "3 - CONVERT LATITUDE LONGITUDE (DD,MM,SS,C,DDD,MM,SS,C)", "    TO X,Y METERS"},
    {LocationKind::kDecimalDegrees, LocationKind::kCartesian,  //
     "4 - CONVERT LATITUDE LONGITUDE (DECIMAL DEGREES)", "    TO X,Y METERS"},
    {LocationKind::kCartesian, LocationKind::kDecimalDegrees,  //
     "5 - CONVERT X,Y METERS TO LATITUDE-LONGITUDE", "    DECIMAL DEGREES (DD)"},
    {LocationKind::kCartesian, LocationKind::kDms,  //
     "6 - CONVERT X,Y METERS TO LATITUDE-LONGITUDE", "    DEGREES, MINUTES, SECONDS(DD,MM,SS,C,DDD,MM,SS,C)"},
}};

// The code for a converted header and for the warning; a kind that is neither cartesian nor DMS
// gives "GDD".
std::string LocationTypeOf(LocationKind kind) {
  if (kind == LocationKind::kCartesian) return "C";
  return kind == LocationKind::kDms ? "GDMS" : "GDD";
}

// The reference stays good after the return, because `kMenu` lasts as long as the program.
const MenuItem& AskMenuItem(Console& console) {
  while (true) {
    console.screen().Clear();
    console.WriteLine("FOLLOWING CONVERSION OPTIONS ARE AVAILABLE:");
    console.WriteLine();
    for (const MenuItem& item : kMenu) {
      console.WriteLine(item.first_line);
      console.WriteLine(item.second_line);
    }
    console.WriteLine();
    const int choice = console.Ask<int>(Marked("ENTER CHOICE: "));
    // The range has to be tested before 1 is taken off for the index; other numbers beep and bring
    // the whole menu back.
    if (choice >= 1 && choice <= std::ssize(kMenu)) return kMenu[choice - 1];
    console.Beep();
  }
}

Conversion ChooseConversion(Shell& shell) {
  const MenuItem& item = AskMenuItem(shell.console);
  Conversion conversion{item.from, item.to};
  // Between two forms of degrees no projection is involved, so the user is not asked for one and
  // `grid` stays empty.
  if (IsGeographic(item.from) && IsGeographic(item.to)) return conversion;

  const MetreGrid& grid = conversion.grid.emplace(PromptProjectionFile(shell, kProjections));
  // Option 5 asks with every projection, option 6 only with UTM. Output in metres needs no
  // question, since `Convert` takes the hemisphere from the latitude.
  const bool ask_hemisphere =
      item.from == LocationKind::kCartesian && (item.to == LocationKind::kDecimalDegrees || grid.is_utm());
  // North is the default: only "N" switches to the south.
  if (ask_hemisphere && shell.console.AskChoice("ARE THE COORDINATES NORTH OF THE EQUATOR?(Y/n): ") == "N") {
    conversion.hemisphere = Hemisphere::kSouth;
  }
  return conversion;
}

/// The chosen conversion alone decides how the records are read.
void WarnOfOtherLocationType(Console& console, const PointDataHeader& header, LocationKind read_as) {
  // A mismatch merely warns. The run goes on with the kind from the menu.
  if (LocationKindOf(header.location_type) == read_as) return;
  const std::string found = header.location_type.empty() ? "EMPTY" : header.location_type;
  console.WriteLine("WARNING: THE FILE'S LOCATION TYPE IS " + found + ", BUT IT WILL BE READ AS " +
                    LocationTypeOf(read_as));
}

// Takes the header by value, so the new location type stays out of the caller's copy. The comment
// lines follow the header in the input and are copied next, before `ConvertRecords` reads on.
void WriteConvertedHeader(ItemReader& input, PointDataHeader header, LocationKind kind, TextSink& output) {
  header.location_type = LocationTypeOf(kind);
  WritePointDataHeader(output, header);
  CopyCommentLines(input, header, output);
}

void ConvertRecords(ItemReader& input, const PointDataHeader& header, const Conversion& conversion, TextSink& output) {
  PointDataWriter writer(output, {.kind = conversion.to, .cartesian_template = kCartesianTemplate});
  for (std::int32_t record = 0; record < header.record_count; ++record) {
    PointLocation location = ReadPointLocation(input, conversion.from);
    try {
      // `Convert` works on a copy, so `location` still holds the record's id when the handler
      // below needs it for the message.
      location = Convert(conversion, location);
    } catch (const Unconvertible& reason) {
      // Rethrown through the reader's own error, so one bad record ends the run with its id and
      // the reason.
      throw input.Error("CANNOT CONVERT RECORD \"" + std::string(Trimmed(location.id)) + "\"\n" + reason.what());
    }
    // The values are read only now because they come after the location in the record.
    writer.WriteRecord(location, ReadPointValuesAsText(input, header.column_count, ItemReader::Surplus::kCopy));
  }
}

}  // namespace

void CoordexMain(Shell& shell) {
  ItemReader input = StartUtility(shell, kTitle, "ENTER INPUT PUNKTA FILENAME: ");
  const PointDataHeader header = ReadPointDataHeader(input);
  const Conversion conversion = ChooseConversion(shell);
  WarnOfOtherLocationType(shell.console, header, conversion.from);

  TextOutput output = AskNewOutputFile(shell);
  WriteConvertedHeader(input, header, conversion.to, output);
  ConvertRecords(input, header, conversion, output);
  // Reached only when every record has been converted, since an exception leaves the function
  // earlier.
  output.Close();
}

}  // namespace punkta::utilities
