/*
 * Exercises Files and the free name functions on a real disk, inside the folder that the fixture's
 * WorkFolder provides. One Files object serves a whole test because it remembers which files were
 * opened as inputs, and later openings for output are checked against that memory. Failures are
 * compared by error number, lost writes among them.
 */
#include "platform/files.h"

#include <gmock/gmock.h>

#include "formats/record_fields.h"
#include "platform/file_names.h"
#include "support/file_failure.h"
#include "support/work_folder.h"

namespace punkta {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
 protected:
  WorkFolder folder;
  Files files;
};

TEST_F(FilesTest, NamesAreMatchedWithoutRegardToCaseOrSeparator) {
  fs::create_directory("Data");
  PutFile("Data/wells.ctl", "7");
  PutFile("b.prj", "");
  PutFile("A.PRJ", "");
  EXPECT_EQ(files.OpenInput("DATA\\WELLS.CTL").Integer(""), 7);
  EXPECT_EQ(ResolveName("data\\New.Hpg"), "Data/New.Hpg");
  // The files were made in the opposite order, so the list is sorted and not in the order of the
  // disk.
  EXPECT_THAT(ListFiles("*.PRJ"), testing::ElementsAre("A.PRJ", "b.prj"));
}

TEST_F(FilesTest, FailuresHaveTheirNumbers) {
  // A missing file (53) is told apart from a missing folder on the way to it (76), an unusable
  // name (64) and a folder opened as a file (75).
  const std::pair<std::string, int> cases[] = {
      {"NONE", 53}, {"", 64}, {std::string(300, 'X'), 64}, {".", 75}, {"NO/NE", 76}};
  for (const auto& failure : cases) EXPECT_THAT([&] { files.OpenInput(failure.first); }, FailsWith(failure.second));
  EXPECT_FALSE(FileExists("NONE"));

  // /dev/full opens normally and refuses the data, so the loss shows at Close and not at
  // WriteLine.
  TextOutput full = files.OpenOutput("/dev/full", Opening::kReplace);
  full.WriteLine("X");
  EXPECT_THAT([&] { full.Close(); }, FailsWith(61));
}

TEST_F(FilesTest, NoOutputReplacesAnInputUnderAnyName) {
  PutFile("wells.dat", "precious");
  fs::create_symlink("wells.dat", "LINK");
  // The returned input is dropped at once, yet the name stays protected for as long as this Files
  // object lives.
  files.OpenInput("wells.dat");
  for (const char* name : {"WELLS.DAT", ".\\wells.dat", "LINK"}) {
    EXPECT_THAT([&] { files.OpenOutput(name, Opening::kReplace); }, FailsWith(55));
    EXPECT_THAT([&] { files.OpenRecords(name, 4); }, FailsWith(55));
  }
  EXPECT_EQ(Contents("wells.dat"), "precious");
}

TEST_F(FilesTest, CheckingAnOutputLeavesTheDiskAsItIs) {
  PutFile("OLD", "precious");
  files.CheckWritable("OLD");
  files.CheckWritable("NEW");
  EXPECT_THAT([&] { files.CheckWritable("NO/NEW"); }, FailsWith(76));
  EXPECT_THAT([&] { files.CheckWritable(""); }, FailsWith(64));
  EXPECT_THROW(files.CheckWritable("/proc/NEW"), FileError);
  EXPECT_THAT(ListFiles("*"), testing::ElementsAre("OLD"));
  EXPECT_EQ(Contents("OLD"), "precious");
}

TEST_F(FilesTest, AnUnfinishedOutputIsKeptOrRemovedAsAsked) {
  // Neither temporary is closed before it is destroyed at the end of its statement, which is what
  // makes the output unfinished.
  files.OpenOutput("KEPT", Opening::kCreate).WriteLine("SO FAR");
  files.OpenOutput("GONE", Opening::kCreate, Unfinished::kRemove).WriteLine("SO FAR");
  EXPECT_EQ(Contents("KEPT"), "SO FAR\r\n");
  EXPECT_FALSE(fs::exists("GONE"));
}

TEST_F(FilesTest, RecordsCanBeReadAndRewrittenWhileTheFileGrows) {
  constexpr int kCount = 100000;
  RecordFile records = files.OpenRecords("R", 12);
  for (int i = 1; i <= kCount; ++i) FieldWriter(records.Write(i)).Put(i);
  for (const int i : {1, kCount / 2, kCount}) FieldWriter(records.Write(i)).Put(-i);
  for (int i = 1; i <= kCount; ++i) {
    // Records 1, 50000 and 100000 were rewritten with negative values.
    ASSERT_EQ(FieldReader(records.Read(i)).Get<int>(), i == 1 || i % (kCount / 2) == 0 ? -i : i);
  }
  EXPECT_THROW(records.Read(kCount + 1), std::out_of_range);
  records.Close();
  EXPECT_EQ(fs::file_size("R"), 12 * kCount);
}

}  // namespace
}  // namespace punkta
