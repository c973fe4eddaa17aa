/*
 * Serves fixed-length records from two places: whole records already in the file are reached
 * through a shared mapping, and later ones wait in `fresh_`. `on_disk_` is the border between
 * them, so an offset below it goes to the mapping and any other is counted from it into the
 * buffer. `Flush` appends the buffer to the file, moves the border up and extends the mapping if
 * needed.
 */
#include "platform/record_file.h"

#include <sys/mman.h>

#include <stdexcept>
#include <utility>

#include "platform/interrupt.h"

namespace punkta {
namespace {

constexpr std::size_t kBlockSize = std::size_t{128} << 10;

}  // namespace

// Only whole records count: 1050 bytes with a length of 100 make `on_disk_` 1000, and the next
// block is written over the odd 50 bytes.
RecordFile::RecordFile(OpenFile file, std::size_t record_length)
    : file_(std::move(file)),
      record_length_(record_length),
      on_disk_(record_length == 0 ? 0 : file_.Size() / record_length * record_length) {
  MapWhatIsOnDisk();
}

// The mapping is taken out of `other`, whose destructor would otherwise unmap it under the new
// owner.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : file_(std::move(other.file_)),
      record_length_(other.record_length_),
      on_disk_(other.on_disk_),
      fresh_(std::move(other.fresh_)),
      mapping_(std::exchange(other.mapping_, {})) {}

RecordFile::~RecordFile() { Unmap(); }

std::string_view RecordFile::Read(std::int32_t record) const {
  const std::uint64_t offset = OffsetOf(record);
  if (offset < on_disk_) return {mapping_.data() + offset, record_length_};
  if (offset + record_length_ > on_disk_ + fresh_.size()) throw std::out_of_range("no such record in " + path());
  return {fresh_.data() + (offset - on_disk_), record_length_};
}

std::span<char> RecordFile::Write(std::int32_t record) {
  const std::uint64_t offset = OffsetOf(record);
  // This comes before the span is chosen, because `Flush` empties the buffer, moves the border and
  // may replace the mapping.
  if (fresh_.size() >= kBlockSize) {
    Flush();
    ThrowIfInterrupted();
  }
  if (offset < on_disk_) return mapping_.subspan(offset, record_length_);
  const std::size_t start = offset - on_disk_;
  // With a length of 100 and an empty buffer, a start of 200 grows it to 300 bytes, the first 200
  // being zeros for the skipped records.
  if (start + record_length_ > fresh_.size()) fresh_.resize(start + record_length_);
  return std::span(fresh_).subspan(start, record_length_);
}

void RecordFile::Flush() {
  if (fresh_.empty()) return;
  file_.Seek(on_disk_);
  file_.Write({fresh_.data(), fresh_.size()});
  // Reached only if the write did not throw, so after a failure the records are still in `fresh_`.
  on_disk_ += fresh_.size();
  fresh_.clear();
  MapWhatIsOnDisk();
}

void RecordFile::Close() {
  Flush();
  // Changes to older records were made in the mapping alone, and this is where an error in storing
  // them shows up.
  if (on_disk_ > 0 && msync(mapping_.data(), on_disk_, MS_SYNC) != 0) throw file_.Failure("WRITE");
  Unmap();
  on_disk_ = 0;
  file_.Close();
}

std::uint64_t RecordFile::OffsetOf(std::int32_t record) const {
  if (record < 1) throw std::out_of_range("no such record in " + path());
  return static_cast<std::uint64_t>(record - 1) * record_length_;
}

void RecordFile::MapWhatIsOnDisk() {
  // An empty file stops here too, as `mmap` refuses a length of zero.
  if (on_disk_ <= mapping_.size()) return;
  // Twice the room, so that a growing file is mapped anew only now and then. What lies past its end is never touched.
  const std::size_t size = 2 * on_disk_;
  // The new mapping is made before the old one goes, so a failure leaves the old one usable.
  void* address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file_.descriptor(), 0);
  if (address == MAP_FAILED) throw file_.Failure("READ");
  Unmap();
  mapping_ = {static_cast<char*>(address), size};
}

void RecordFile::Unmap() {
  if (!mapping_.empty()) munmap(mapping_.data(), mapping_.size());
  mapping_ = {};
}

}  // namespace punkta
