/*
 * Writes a grid as text in fixed columns. `Header` puts the title, the counts and the origin and
 * step of both axes on the first line, and each row of nodes follows as one line. `ItemForm`
 * serves both, trading decimals for room so that an item keeps its width.
 */
#include "contouring/grid_file.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

#include "formats/output_template.h"

namespace punkta::contouring {
namespace {

constexpr std::size_t kTitleWidth = 56, kCountsWidth = 20, kItemWidth = 14;
constexpr int kDecimals = 6;

/// Writes numbers as items of exactly kItemWidth characters that start with a blank.
class ItemForm {
 public:
  // Moves the point one place to the right for each template, from " ######.######" to "
  // ############.", which makes seven.
  ItemForm() {
    std::string pattern = " ######.######";
    for (std::size_t point = pattern.find('.'); point < kItemWidth; ++point) {
      templates_.emplace_back(pattern, Overflow::kWiden);
      if (point + 1 < kItemWidth) std::swap(pattern[point], pattern[point + 1]);
    }
  }

  void AppendTo(std::string& line, float value) const {
    const std::size_t start = line.size();
    for (const OutputTemplate& form : templates_) {
      form.AppendTo(line, {value});
      // A wider result means that the number overflowed its template, so it is taken off again and
      // the next one tried. 1234567.5 has seven digits before the point, too many for the first
      // template but not for the second.
      if (line.size() == start + kItemWidth) return;
      line.resize(start);
    }
    // Sign, digit, point, six decimals and a four-character exponent make 13 at most, so a finite
    // number fits and still has a blank before it.
    std::array<char, kItemWidth> text{};
    char* end = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific, kDecimals).ptr;
    line.append(text.end() - end, ' ').append(UpperCase({text.data(), end}));
  }

 private:
  std::vector<OutputTemplate> templates_;  // from six decimals down to none
};

std::string Header(std::string_view title, const GridLayout& layout, const ItemForm& form) {
  // Counts of more than three digits grow into the blanks after the title.
  const std::string counts =
      OutputTemplate(" ### ### ###", Overflow::kWiden).Format({layout.columns(), layout.rows(), 1});
  // Title and counts take 56 + 20 characters and the four items below 4 * 14, together 132.
  std::string line = Fitted(title, kTitleWidth).append(kCountsWidth - counts.size(), ' ').append(counts);
  for (const float value : {layout.x.minimum, layout.x.step, layout.y.minimum, layout.y.step}) {
    form.AppendTo(line, value);
  }
  return line;
}

}  // namespace

void WriteGridFile(TextSink& file, std::string_view title, const Grid& grid) {
  const ItemForm form;
  file.WriteLine(Header(title, grid.layout(), form));
  const int rows = grid.layout().rows(), columns = grid.layout().columns();
  std::string line;
  for (int row = 0; row < rows; ++row) {
    line = "      0.000000";
    for (int column = 0; column < columns; ++column) {
      if (const float value = grid[{row, column}]; value == kNoValue) {
        // Fourteen characters, like any other item, so the columns after it stay in line.
        line += "        1.0E38";
      } else {
        form.AppendTo(line, value);
      }
    }
    file.WriteLine(line);
  }
}

}  // namespace punkta::contouring
