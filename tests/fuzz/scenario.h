#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/shell.h"

namespace punkta::fuzz {

/// Everything that a run takes in, by name: the files of its folder, and the three parts below.
using Parts = std::map<std::string, std::string>;

/// What the user does, as `PlayingHost` reads it.
inline const std::string kKeys = "<keys>";

/// What the plotter answers, a line for each request.
inline const std::string kReplies = "<replies>";

/// Before the name of a file that is put into the folder in the middle of the run.
inline const std::string kLater = "<later>";

/// What a program's files are, other than plots and data bases.
enum class Writes {
  kReports,
  kGrids,
  kPointData,
  kConvertedData,  ///< point data in which whatever followed a record's values still follows them
};

/// A run that ends normally, from which hostile runs are made.
struct Scenario {
  std::string name;
  Program program;
  std::string argument;
  Parts parts;
  Writes writes = Writes::kReports;
  bool mouse = false;
};

/// One kind of input, and the runs that take it in.
struct Target {
  std::string name;
  int share;                       ///< of the inputs, relative to the other targets
  std::vector<std::string> parts;  ///< each input has one of these mutated
  std::vector<Scenario> scenarios;
};

std::vector<Target> Targets();

}  // namespace punkta::fuzz
