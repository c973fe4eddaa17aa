/*
 * Gives a test a temporary current folder, and helpers that write, read, split and copy files.
 * `WorkFolder` changes the current folder of the whole process, so relative names lead into it
 * until the destructor goes back.
 */
#include "support/work_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace punkta {

namespace fs = std::filesystem;

WorkFolder::WorkFolder() : before_(fs::current_path()) {
  std::string name = fs::temp_directory_path() / "punkta-test-XXXXXX";
  // `mkdtemp` writes the final letters over the XXXXXX, so `name` is the real path afterwards.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
  path_ = name;
  fs::current_path(path_);
}

WorkFolder::~WorkFolder() {
  std::error_code ignored;
  // The folder is left before it is removed, and errors are swallowed because a destructor must
  // not throw.
  fs::current_path(before_, ignored);
  fs::remove_all(path_, ignored);
}

void PutFile(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Contents(const fs::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  // A line end at the very end adds no empty line: "a\nb\n" gives two lines.
  for (std::string line; std::getline(stream, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void CopyProjectFiles(std::string_view folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(kSourceFolder / folder)) {
    if (entry.is_regular_file()) fs::copy_file(entry, entry.path().filename(), fs::copy_options::overwrite_existing);
  }
}

}  // namespace punkta
