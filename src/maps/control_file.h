#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "graphics/plotter_setup.h"
#include "maps/map_sheet.h"
#include "shell/plot_shell.h"

// The plot control file of SECTRIX and VALPLOT, as far as the head that they have in common.

namespace punkta {

struct ControlFile {
  std::string name;  ///< as it was given
  ItemReader items;
};

/// Opens the file called `first_name`, or else asks for a name, until one opens. Nothing after "QUIT".
std::optional<ControlFile> AskPlotControlFileOrQuit(Shell& shell, std::string first_name);

/// The same, with "QUIT" as the normal end of the program.
ControlFile AskPlotControlFile(Shell& shell, std::string first_name);

/// The point-data file that a control file names, read as far as its header.
struct MapData {
  std::string name;
  ItemReader file;
  PointDataHeader header;
  LocationKind kind;  ///< cartesian or geographic
};

/// How far right and up a map is moved on a real plotter; in a plot file it is not.
inline constexpr PlotterUnits kPlotterOriginShift{50};

struct ControlHead {
  MapData data;
  MapSheet sheet;
  InchPoint offset;      ///< of the map on a hard copy
  PlotterSetup plotter;  ///< rotation, pen speed and pen force
  int font_number;
  TextStyle posting_style;  ///< the posting characters' width and height
};

/// Why a head was given up. The user has been told; what follows is the program's to decide.
struct AbandonedHead {
  enum class Reason {
    kNoDataFile,
    kInvalidUnitTypeQuit,
    kInvalidUnitTypeRetry,
    kUnprojectableCorner,  ///< no key has been waited for
    kDeclined,             ///< "N" to the map's size
  };
  Reason reason;
  std::string message;
};

/// Where the two programs differ in reading the head.
struct HeadOptions {
  bool echo_data_header;             ///< its three counts, and its angle format
  bool beep_at_invalid_unit_type;    ///< and discard waiting keys
  std::string_view size_template;    ///< of a map that fits
  std::string_view excess_template;  ///< of one that does not
};

/// Reads, echoes and checks the head, asks for what it leaves open, and has the map's size confirmed. An invalid value,
/// a map without extent and a map over 60 inches are fatal.
std::variant<ControlHead, AbandonedHead> ReadPlotControlFile(PlotShell& shell, ControlFile& control,
                                                             const HeadOptions& options);

/// A beep, `message` and the end of the run: the answer to an invalid value anywhere in a control file.
[[noreturn]] void RejectValue(const std::string& message);

}  // namespace punkta
