#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace punkta {

inline const std::filesystem::path kSourceFolder = PUNKTA_SOURCE_DIR;
inline const std::filesystem::path kBinaryFolder = PUNKTA_BINARY_DIR;

/// A fresh, empty folder that is the current one for as long as this lives.
class WorkFolder {
 public:
  WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  ~WorkFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path before_, path_;
};

/// Writes exactly these bytes.
void PutFile(const std::filesystem::path& path, std::string_view bytes);

/// All the bytes of a file that must exist.
std::string Contents(const std::filesystem::path& path);

/// The lines of a text, without their CR LF or LF.
std::vector<std::string> Lines(std::string_view text);

/// Copies the files of a folder of the project ("support", "samples") into the current folder.
void CopyProjectFiles(std::string_view folder);

}  // namespace punkta
