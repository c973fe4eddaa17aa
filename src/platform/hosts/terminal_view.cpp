/*
 * Works out which cells a terminal should show for a picture, and the escape sequences that lead
 * there from the page it shows now. A plan first assigns a text row to each terminal row; then
 * characters are laid over graphics drawn as Braille dots. Nothing is remembered between calls, so
 * the caller must pass the page that is really on display, or one of another size to have
 * everything drawn again.
 */
#include "platform/hosts/terminal_view.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/hosts/code_page.h"

namespace punkta {
namespace {

constexpr char16_t kBlankBraille = u'\u2800';
// Indexed by row, then column, of the dot. The top left and bottom right dots give 0x01 + 0x80 =
// 0x81, hence U+2881.
constexpr std::array<std::array<int, 2>, 4> kBrailleDots{{{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};
// Zero is free for this because text rows count from 1.
constexpr int kNoText = 0;

/// The text row for each row of the terminal, or `kNoText`.
using RowPlan = std::vector<int>;

bool HoldsText(const Picture& picture, int row) {
  for (int column = 1; column <= kTextColumns; ++column) {
    if (picture.CellAt({row, column}).character != ' ') return true;
  }
  // A blank cursor row counts too, so that neither plan drops it.
  return row == picture.cursor_row;
}

/// Each row that holds text goes as near as it can to its place in the squeezed picture. Nothing if there are too many.
std::optional<RowPlan> SqueezedRows(const Picture& picture, int rows) {
  std::vector<int> text_rows;
  for (int row = 1; row <= picture.mode.text_rows; ++row) {
    if (HoldsText(picture, row)) text_rows.push_back(row);
  }
  int still_to_place = static_cast<int>(text_rows.size());
  if (still_to_place > rows) return std::nullopt;
  RowPlan plan(rows, kNoText);
  int first_free = 0;
  for (const int row : text_rows) {
    // The middle of the row is scaled to the terminal, then kept below the rows already placed and
    // high enough to leave one for each still to come. With 25 text rows on 10, rows 1, 2, 24 and
    // 25 aim at 0, 0, 9 and 9, and land on 0, 1, 8 and 9. The lower bound never passes the upper,
    // since there are no more text rows than places.
    const int place =
        std::clamp((2 * row - 1) * rows / (2 * picture.mode.text_rows), first_free, rows - still_to_place);
    plan[place] = row;
    first_free = place + 1;
    --still_to_place;
  }
  return plan;
}

/// Rows above the cursor's give way until it is in view: first the blank ones of a text screen, then those at the top.
RowPlan ScrolledRows(const Picture& picture, int rows) {
  RowPlan plan(std::max(rows, picture.cursor_row));
  std::iota(plan.begin(), plan.end(), 1);
  // Blank rows nearest the cursor go first. With the cursor on row 20, room for 10 and rows 15 to
  // 19 blank, 1 to 14 and 20 remain, of which the last ten are 6 to 14 and 20. On a graphics
  // screen the rows must stay contiguous, to match the scan lines given to DotGrid.
  for (int row = picture.cursor_row; row >= 1 && std::ssize(plan) > rows; --row) {
    if (!picture.mode.graphics && !HoldsText(picture, row)) std::erase(plan, row);
  }
  return {plan.end() - rows, plan.end()};
}

/// The pixels of a run of scan lines as a grid of dots, two by four to a cell. A dot is lit by any pixel under it.
class DotGrid {
 public:
  DotGrid(const Picture& picture, int first_line, int lines, int rows)
      : dots_(static_cast<std::size_t>(rows) * 4 * kWidth, Colour::kBlack) {
    const ScreenMode& mode = picture.mode;
    if (!mode.graphics) return;
    for (int y = first_line; y < std::min(first_line + lines, mode.height); ++y) {
      const int dot_row = (y - first_line) * rows * 4 / lines;
      for (int x = 0; x < mode.width; ++x) {
        const Colour colour = picture.PixelAt({x, y});
        if (colour == Colour::kBlack) continue;
        // Pixels under a character are left out, for TextOver puts the character itself there.
        const bool is_text = picture.CellAt({y / mode.cell_height + 1, x / mode.cell_width + 1}).character != ' ';
        // Where several lit pixels share a dot, the last one sets its colour; black ones never put
        // it out.
        if (!is_text) dots_[dot_row * kWidth + x * kWidth / mode.width] = colour;
      }
    }
  }

  /// In the colour that most of its dots have. `row` and `column` count from 0.
  TerminalCell CellAt(int row, int column) const {
    std::array<int, 16> votes{};
    int pattern = 0;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 2; ++x) {
        const Colour colour = dots_[(row * 4 + y) * kWidth + column * 2 + x];
        if (colour == Colour::kBlack) continue;
        pattern |= kBrailleDots[y][x];
        ++votes[static_cast<int>(colour)];
      }
    }
    if (pattern == 0) return {};
    // On a tie the lowest colour number wins, as `max_element` returns the first maximum.
    return {static_cast<char16_t>(kBlankBraille + pattern),
            ColourNumber(static_cast<int>(std::ranges::max_element(votes) - votes.begin()))};
  }

 private:
  static constexpr int kWidth = 2 * kTextColumns;

  std::vector<Colour> dots_;
};

TerminalCell TextOver(Cell text, TerminalCell dots) {
  if (text.character != ' ') return {UnicodeOf(text.character), text.foreground, text.background};
  // Dots set only the foreground, so a blank cell keeps its own background behind them.
  dots.background = text.background;
  return dots;
}

std::string MoveTo(TextPosition at) { return "\x1B[" + std::to_string(at.row) + ';' + std::to_string(at.column) + 'H'; }

/// `base` is 30 for the foreground and 40 for the background.
std::string ColourCode(Colour colour, int base) {
  // The table swaps the lowest and highest of the three colour bits, as ANSI counts red as 1 and
  // blue as 4. Colour 9 as a foreground is 30 + 4 + 60 = 94, where 60 selects the bright set.
  constexpr std::array kAnsiOrder{0, 4, 2, 6, 1, 5, 3, 7};
  const int number = static_cast<int>(colour);
  return std::to_string(base + kAnsiOrder[number % 8] + (number >= 8 ? 60 : 0));
}

std::string ColoursOf(TerminalCell cell) {
  return "\x1B[" + ColourCode(cell.foreground, 30) + ';' + ColourCode(cell.background, 40) + 'm';
}

}  // namespace

TerminalPage LayOutPage(const Picture& picture, TerminalSize room) {
  const ScreenMode& mode = picture.mode;
  const int rows = std::min(room.rows, mode.text_rows), columns = std::min(room.columns, kTextColumns);
  // Graphics are squeezed to stay whole. If too many rows hold text for that, they scroll like a
  // text screen.
  const std::optional<RowPlan> squeezed = mode.graphics ? SqueezedRows(picture, rows) : std::nullopt;
  const int rows_above = squeezed ? 0 : std::max(0, picture.cursor_row - rows);
  // A caret beyond the right edge is brought to the last column: at column 50 with room for 40,
  // the first 10 are skipped.
  const int columns_before = picture.caret ? std::max(0, picture.caret->column - columns) : 0;
  const RowPlan plan = squeezed ? *squeezed : ScrolledRows(picture, rows);
  // The squeezed picture spreads all its lines over the rows; the scrolled one takes only as many
  // as fit at full height, ending with the cursor's row.
  const DotGrid dots(picture, rows_above * mode.cell_height, (squeezed ? mode.text_rows : rows) * mode.cell_height,
                     rows);

  TerminalPage page{.size = {rows, columns}};
  for (int row = 0; row < rows; ++row) {
    for (int column = columns_before; column < columns_before + columns; ++column) {
      const Cell text = plan[row] == kNoText ? Cell{} : picture.CellAt({plan[row], column + 1});
      page.cells.push_back(TextOver(text, dots.CellAt(row, column)));
    }
    if (picture.caret && picture.caret->row == plan[row]) {
      page.caret = {row + 1, picture.caret->column - columns_before};
    }
  }
  return page;
}

std::string PageUpdate(const TerminalPage& shown, const TerminalPage& page) {
  const bool afresh = shown.size != page.size;
  if (!afresh && shown.cells == page.cells && shown.caret == page.caret) return {};
  // The cursor is hidden while cells are drawn, and shown again only if the page has a caret.
  // `colours` starts empty, so the first cell sent names its colours whatever the terminal used
  // last.
  std::string update = "\x1B[?25l", colours;
  if (afresh) update += ColoursOf({}) + "\x1B[2J";
  TextPosition cursor{};
  for (int i = 0; i < std::ssize(page.cells); ++i) {
    const TerminalCell cell = page.cells[i];
    if (!afresh && cell == shown.cells[i]) continue;
    const TextPosition at{i / page.size.columns + 1, i % page.size.columns + 1};
    // Neighbouring cells need no move between them, as printing a character advances the cursor.
    if (at != cursor) update += MoveTo(at);
    if (const std::string wanted = ColoursOf(cell); wanted != colours) update += colours = wanted;
    AppendUtf8(update, cell.character);
    // After the last column this names a place that no cell has, so the next row begins with a
    // move. It must, because the terminal does not wrap.
    cursor = {at.row, at.column + 1};
  }
  if (page.caret) update += MoveTo(*page.caret) + "\x1B[?25h";
  return update;
}

}  // namespace punkta
