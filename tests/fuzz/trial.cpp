#include "fuzz/trial.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "fuzz/mutation.h"
#include "platform/file_names.h"
#include "shell/point_data.h"
#include "support/map_base_reader.h"

namespace punkta::fuzz {
namespace {

constexpr std::size_t kGridTitleLength = 56;

struct Finding : std::runtime_error {
  using runtime_error::runtime_error;
};

bool IsFile(const std::string& part) { return !part.starts_with('<'); }

/// The file's time of access shows afterwards whether it has been read.
void Put(const std::string& name, const std::string& bytes) {
  OpenFile file(name, Opening::kReplace);
  file.Write(bytes);
  futimens(file.descriptor(), std::array<timespec, 2>{}.data());
}

bool HasBeenRead(const std::string& name) {
  struct stat status {};
  return stat(name.c_str(), &status) != 0 || status.st_atime != 0;
}

std::string BytesIn(const std::string& name) {
  OpenFile file(name, Opening::kRead);
  std::string bytes(file.Size(), '\0');
  file.Read(bytes);
  return bytes;
}

/// While it lives, a write beyond `size` fails.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t size) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{std::min(size, before_.rlim_max), before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

void CheckNumbers(const std::string& name, std::string_view text) {
  for (const char* mark : {"%", "UNDEFINED", "nan", "inf"}) {
    if (text.find(mark) != std::string_view::npos) throw Finding(mark + (" in " + name));
  }
}

void CheckPointData(const std::string& name, ItemReader::Surplus surplus) {
  ItemReader file = ReadFile(name);
  const PointDataHeader header = ReadPointDataHeader(file);
  const LocationKind kind = CheckLocationFormat(header.location_type);
  SkipCommentLines(file, header);
  for (std::int32_t record = 0; record < header.record_count; ++record) {
    ReadPointLocation(file, kind);
    const bool last = record + 1 == header.record_count;
    ReadPointValuesAsText(file, header.column_count, last ? ItemReader::Surplus::kCopy : surplus);
  }
  if (!file.AtEnd()) throw Finding("more than its records in " + name);
}

/// The names are the user's, so most files are told by their contents.
void CheckOutput(const std::string& name, Writes writes, const Outcome& outcome) {
  if (name.size() == 10 && name.ends_with(".TMP")) {
    if (outcome.status == 0 || outcome.message.starts_with("STOPPED")) throw Finding("a scratch file is left");
    return;
  }
  const std::string bytes = BytesIn(name);
  if (bytes.empty() || name.ends_with(".LSF")) return;
  if (name.ends_with(".NDX")) {
    if (outcome.status == 0) ReadMapBase(name.substr(0, name.rfind('.')));
  } else if (bytes.starts_with("IN;") || (name.starts_with("REGIST.") && writes == Writes::kPointData)) {
    CheckNumbers(name, bytes);
  } else if (writes == Writes::kGrids) {
    CheckNumbers(name, std::string_view(bytes).substr(std::min(kGridTitleLength, bytes.size())));
  } else if (writes != Writes::kReports) {
    CheckPointData(name, writes == Writes::kPointData ? ItemReader::Surplus::kLeave : ItemReader::Surplus::kCopy);
  }
}

void Inspect(const Input& input, const Outcome& outcome) {
  if (outcome.status != 0 && Trimmed(outcome.message).empty()) throw Finding("a failing status without a message");
  const auto meddled_with = [&](const std::string& name) { return input.parts.contains(kLater + name); };
  for (const auto& [name, bytes] : input.parts) {
    if (!IsFile(name) || meddled_with(name)) continue;
    if (HasBeenRead(name) && BytesIn(name) != bytes) throw Finding("the input " + name + " has changed");
  }
  for (const std::string& name : ListFiles("*")) {
    if (!input.parts.contains(name) && !meddled_with(name)) CheckOutput(name, input.scenario.writes, outcome);
  }
  // A recorded plot is replayed as it stands.
  if (input.parts.contains("REGIST.HPG") || meddled_with("REGIST.HPG")) return;
  CheckNumbers("what the plotter was sent", ThePlotter().received);
}

}  // namespace

Input MakeInput(const Target& target, std::uint64_t number) {
  std::uint64_t seed = 0;
  for (const char letter : target.name) seed = seed * 131 + letter;
  Dice dice(seed + number);

  Input input{dice.Pick(target.scenarios)};
  std::vector<std::string*> all, aimed_at;
  for (auto& [name, text] : input.parts) {
    all.push_back(&text);
    if (std::ranges::count(target.parts, name) > 0) aimed_at.push_back(&text);
  }
  const auto mutate = [&](std::string* text) { *text = Mutated(*text, dice); };
  mutate(dice.Pick(aimed_at));
  if (dice.OneIn(4)) mutate(dice.Pick(all));
  if (dice.OneIn(64)) input.parts.erase(std::next(input.parts.begin(), dice.Below(input.parts.size())));
  if (dice.OneIn(32)) input.largest_file = 16 + dice.Below(3000);
  return input;
}

Verdict Try(const Input& input, PlayingHost& host) {
  for (const std::string& name : ListFiles("*")) unlink(name.c_str());
  for (const auto& [name, bytes] : input.parts) {
    if (IsFile(name)) Put(name, bytes);
  }
  const auto part = [&](const std::string& name) {
    return input.parts.contains(name) ? std::string_view(input.parts.at(name)) : "";
  };
  ThePlotter() = {part(kReplies)};
  host.Play(part(kKeys), input.scenario.mouse, [&] {
    for (const auto& [name, bytes] : input.parts) {
      if (name.starts_with(kLater)) Put(name.substr(kLater.size()), bytes);
    }
  });

  Verdict verdict;
  try {
    {
      const FileSizeLimit limit(input.largest_file);
      verdict.outcome = RunProgram(host, {"fuzz", input.scenario.argument, {}}, input.scenario.program);
    }
    Inspect(input, verdict.outcome);
  } catch (const std::exception& error) {
    verdict.finding = error.what();
  }
  return verdict;
}

}  // namespace punkta::fuzz
