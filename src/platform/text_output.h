#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/text.h"
#include "platform/open_file.h"

namespace punkta {

/// What becomes of an output that a fault or an interrupt keeps from being closed.
enum class Unfinished { kKeep, kRemove };

/// A buffered text file. It is complete only when `Close` has returned.
class TextOutput final : public TextSink {
 public:
  explicit TextOutput(OpenFile file, Unfinished unfinished = Unfinished::kKeep);
  TextOutput(TextOutput&&) = default;
  TextOutput& operator=(TextOutput&&) = delete;
  ~TextOutput() override;

  void Write(std::string_view text) override;

  /// Puts what has been written so far on the disk.
  void Flush();

  void Close();

  const std::string& path() const { return file_.path(); }

 private:
  OpenFile file_;
  Unfinished unfinished_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

}  // namespace punkta
