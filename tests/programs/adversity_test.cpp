// Every program's recorded run, when the machine or the input lets it down.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <future>
#include <list>
#include <set>

#include "platform/file_names.h"
#include "support/child_process.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

using FileContents = std::map<std::string, std::string>;

// `takes_single_keys` marks programs that act on a key without waiting for the end of a line,
// which adds places where the input can end.
struct RecordedRun {
  std::string program, sample;
  bool takes_single_keys = false;
};

// GoogleTest finds this overload by its name and shows the program in place of the structure's
// contents.
void PrintTo(const RecordedRun& run, std::ostream* out) { *out << run.program; }

/// The files of the current folder that are not samples as they were copied.
FileContents NewOrChangedFiles() {
  FileContents files;
  for (const std::string& name : ListFiles("*")) {
    const fs::path sample = kSourceFolder / "samples" / name;
    if (!fs::exists(sample) || Contents(sample) != Contents(name)) files[name] = Contents(name);
  }
  return files;
}

// Also removes links and results left by an earlier round, so that each round starts from the
// samples alone.
void StartAfresh() {
  for (const std::string& name : ListFiles("*")) fs::remove(name);
  CopyProjectFiles("samples");
}

// Both ends are close-on-exec. A child that inherited the writing end would keep the pipe open,
// and its reader would not see the end of the input.
struct Pipe {
  Pipe() { EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0); }
  Pipe(const Pipe&) = delete;
  ~Pipe() { std::ranges::for_each(ends, close); }

  void Write(std::string_view text) const { EXPECT_EQ(write(ends[1], text.data(), text.size()), std::ssize(text)); }
  // Leaves -1 behind, so the destructor does not close a descriptor number that has meanwhile been
  // given to something else.
  void EndWriting() { close(std::exchange(ends[1], -1)); }
  bool IsEmpty() const {
    int unread = 0;
    return ioctl(ends[0], FIONREAD, &unread) == 0 && unread == 0;
  }

  std::array<int, 2> ends{};
};

class Adversity : public testing::TestWithParam<RecordedRun> {
 protected:
  // Takes the results of an undisturbed run as the standard for the tests, then clears them away.
  // A fatal failure here keeps the test body from running.
  void SetUp() override {
    StartAfresh();
    ASSERT_EQ(Run(answers_).status, 0);
    results_ = NewOrChangedFiles();
    ASSERT_FALSE(results_.empty());
    StartAfresh();
  }

  /// Without `lp` on its path.
  ProgramRun Run(std::string_view answers) const {
    return RunExecutable(program_, "", answers, {{"PATH", "/dev/null"}});
  }

  /// From the time that the program has taken `count` bytes of the answers, no file grows beyond `room`.
  ProgramRun RunOutOfRoom(std::size_t count, rlim_t room) const {
    // `count` must lie inside the answers. If `PlaceOfName` found nothing, `substr` throws here
    // before any limit is set.
    Pipe input, output;  // the transcript goes through a pipe, to which the limit does not apply
    ChildProcess reader({"cat"}, {.input = output.ends[0]});
    ChildProcess child = StartExecutable(program_, "", {.input = input.ends[0], .output = output.ends[1]});
    // The child now holds the last writing end, so `cat` finishes when the child does.
    output.EndWriting();
    // A program reads one byte more only when it has used up those before.
    for (const std::string& piece : {answers_.substr(0, count), answers_.substr(count, 1)}) {
      input.Write(piece);
      // Waits until the piece has left the pipe, or until the program has ended and will not read
      // it. For a count of 10, bytes 0 to 9 go first. Once byte 10 is taken too, those ten have
      // been dealt with and the limit may fall.
      while (!input.IsEmpty() && !child.Wait(std::chrono::milliseconds(1))) {
      }
    }
    const rlimit limit{room, room};
    // The limit is set on the running child from outside, so files that it completed earlier are
    // not affected.
    EXPECT_EQ(prlimit(child.id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    input.Write(answers_.substr(count + 1));
    input.EndWriting();
    const int status = child.Wait().value();
    reader.Wait();
    return {status, reader.Output(), child.Errors()};
  }

  /// Where the answers name a result. The two files of a data base share one answer.
  std::size_t PlaceOfName(const fs::path& result) const {
    const bool data_base = result.extension() == ".NDX" || result.extension() == ".LSF";
    // The line end keeps one name from matching the start of another: "SECTION\n" is not found in
    // "SECTION.HPG\n".
    return answers_.find((data_base ? result.stem() : result).string() + '\n');
  }

  static void ExpectFailure(const ProgramRun& run, const std::string& message) {
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors, "");
    EXPECT_THAT(run.transcript + run.errors, testing::ContainsRegex(message));
  }

  WorkFolder folder_;
  // Must stay above `answers_`, whose initialiser uses it to find the file of answers.
  const std::string program_ = GetParam().program;
  const std::string answers_ =
      GetParam().sample + '\n' + Contents(kSourceFolder / "samples/answers" / (program_ + ".txt"));
  FileContents results_;  // of an undisturbed run
};

TEST_P(Adversity, TheDiskFillsUpInEachResult) {
  for (const auto& [name, bytes] : results_) {
    SCOPED_TRACE(name);
    StartAfresh();
    if (name.ends_with(".NDX") || name.ends_with(".TXT")) {
      // Writing to this device fails for lack of space whatever the size, so the link makes just
      // this one result fail.
      fs::create_symlink("/dev/full", name);  // a limit would first stop a larger file that is written meanwhile
      ExpectFailure(Run(answers_), name + ": DISK FULL");
    } else {
      // One byte less than the full size stops the file at its very end. The limit starts at the
      // answer that names the file, when the program is about to write it.
      ExpectFailure(RunOutOfRoom(PlaceOfName(name), bytes.size() - 1), name + ": DISK FULL");
    }
    if (name.ends_with(".DAT")) {
      EXPECT_FALSE(fs::exists(name)) << "a short point-data file is left";
    }
  }
}

TEST_P(Adversity, TheDiskIsNearlyFullFromTheStart) {
  ExpectFailure(RunOutOfRoom(0, 200), program_ == "coordex" ? "DISK FULL" : "TMP: DISK FULL");
  // The room grows to 1000, 3000, 9000 and so on until a run succeeds. Each run before that has to
  // fail with the disk message, and the first success must give the undisturbed results.
  for (rlim_t room = 1000; !HasFailure(); room *= 3) {
    SCOPED_TRACE(room);
    StartAfresh();
    const ProgramRun run = RunOutOfRoom(0, room);
    if (run.status == 0) break;
    ExpectFailure(run, "DISK FULL");
  }
  EXPECT_TRUE(NewOrChangedFiles() == results_);
}

TEST_P(Adversity, StandardOutputIsFull) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ChildProcess child = StartExecutable(program_, "", {.output = full});
  // The child has its own copy of the descriptor.
  close(full);
  child.Send(answers_);
  child.CloseInput();
  EXPECT_EQ(child.Wait(), 1);
  EXPECT_THAT(child.Errors(), HasSubstr("STANDARD OUTPUT: DISK FULL"));
}

TEST_P(Adversity, TheFolderCannotBeWritten) {
  fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
  // Root's children lose their right to write anywhere. That cannot be undone, but holds for one thread only.
  const std::optional<ProgramRun> run = std::async(std::launch::async, [&]() -> std::optional<ProgramRun> {
                                          prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
                                          // Tests whether the folder is really closed to this
                                          // thread's children. If the probe can be written, the
                                          // refusal cannot be provoked and the test is skipped.
                                          if (ChildProcess({"touch", "PROBE"}).Wait() == 0) return std::nullopt;
                                          return Run(answers_);
                                        }).get();
  // Comes before the skip, which returns at once and would leave the folder unwritable.
  fs::permissions(".", fs::perms::owner_all);
  if (!run) GTEST_SKIP() << "this user cannot be kept from writing";
  ExpectFailure(*run, "PERMISSION DENIED|AN ERROR +70 ");
  EXPECT_THAT(NewOrChangedFiles(), IsEmpty());
}

TEST_P(Adversity, TheInputEndsAtEachPrompt) {
  for (std::size_t count = 0; count + 1 < answers_.size(); ++count) {
    // Cuts the answers where a program may be waiting: at the very start, after each line end and,
    // with single keys, after a blank or a capital. "AK\n" is cut after A, after K and after the
    // line end. Letters of the sample's name do not count as keys, nor does a key that is followed
    // by the same one.
    const char last = count == 0 ? '\n' : answers_[count - 1];
    const bool may_be_a_key = GetParam().takes_single_keys && (last == ' ' || std::isupper(last) != 0) &&
                              count > GetParam().sample.size() && last != answers_[count];
    if (last != '\n' && !may_be_a_key) continue;
    SCOPED_TRACE(answers_.substr(0, count));
    ExpectFailure(Run(answers_.substr(0, count)), "THE INPUT ENDED");
    // Finished results may remain, but no temporary file and no altered sample. They are removed
    // so that the next, longer piece of the answers starts without them.
    for (const auto& [name, bytes] : NewOrChangedFiles()) {
      EXPECT_FALSE(name.ends_with(".TMP") || fs::exists(kSourceFolder / "samples" / name)) << name;
      fs::remove(name);
    }
  }
}

TEST_P(Adversity, EightRunsShareAFolder) {
  // A set, since the two files of a data base share one answer that must get its prefix once. The
  // order is descending because an insertion moves what lies behind it: with places 40 and 12,
  // doing 40 first leaves 12 valid.
  std::set<std::size_t, std::greater<>> places;
  for (const auto& [name, bytes] : results_) places.insert(PlaceOfName(name));
  FileContents expected;
  std::list<std::future<ProgramRun>> runs;
  for (const char prefix : std::string("12345678")) {
    std::string answers = answers_;
    for (const std::size_t place : places) answers.insert(place, 1, prefix);
    for (const auto& [name, bytes] : results_) expected[prefix + name] = bytes;
    // Copies the answers, because the loop's string is gone while the run is still going on.
    runs.push_back(std::async(std::launch::async, [this, answers] { return Run(answers); }));
  }
  for (auto& run : runs) EXPECT_THAT(run.get(), testing::FieldsAre(0, testing::_, ""));
  // Equality also rules out leftover temporary files and results mixed between runs.
  EXPECT_TRUE(NewOrChangedFiles() == expected);
}

INSTANTIATE_TEST_SUITE_P(, Adversity,
                         testing::ValuesIn(std::vector<RecordedRun>{{"sectrix", "WELLS.CTL", true},
                                                                    {"valplot", "SOILS.CTL", true},
                                                                    {"isoliner", "WATER.DAT", true},
                                                                    {"scatrix", "SOILS.DAT"},
                                                                    {"cumula", "SOILS.DAT"},
                                                                    {"ternax", "SOILS.DAT"},
                                                                    {"histova", "SOILS.DAT"},
                                                                    {"coordex", "SOILS.DAT"},
                                                                    {"tilebin", "SOILS.DAT"}}));

TEST(SiteList, AFullDiskUnderThePrinterFileIsAFault) {
  const WorkFolder folder;
  CopyProjectFiles("samples");
  // With no `lp` on the path the list goes to PRINTER.TXT, which here leads to a device without
  // room.
  fs::create_symlink("/dev/full", "PRINTER.TXT");
  const ProgramRun run = RunExecutable("sectrix", "WELLS.CTL", "\nAK\n0,7\n20,7\nP\nX", {{"PATH", "/dev/null"}});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, HasSubstr("PRINTER.TXT: DISK FULL"));
}

}  // namespace
}  // namespace punkta
