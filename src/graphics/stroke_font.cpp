/*
 * Turns rows of grid points into pen strokes on a device. ReadFontTable collects a file's rows and
 * the StrokeFont constructor sorts them by character code. PlotText then builds one GlyphTransform
 * for the whole text and gives it to DrawGlyph with each character's position, so that every glyph
 * is scaled, slanted and rotated around its own start.
 */
#include "graphics/stroke_font.h"

#include <algorithm>
#include <cmath>

namespace punkta {
namespace {

constexpr std::size_t kMostFontRows = 4998;
constexpr int kPenUpMark = -64;
constexpr float kGridHeight = 32;
constexpr float kAdvanceInWidths = 1.5F;

/// Takes glyph points from the font's grid to plotter units.
class GlyphTransform {
 public:
  explicit GlyphTransform(const TextStyle& style)
      : scale_(static_cast<float>(style.height.value) / kGridHeight),
        shear_(static_cast<float>(std::tan(static_cast<double>(ToRadians(style.slant).value)))),
        cosine_(Cosine(ToRadians(style.angle))),
        sine_(Sine(ToRadians(style.angle))) {}

  // The slant comes before the rotation, so that the lean is measured from the text's own base
  // line, and rounding comes last. With height 64 and no angles the scale is 2, and (3, 32)
  // becomes (6, 64).
  PlotterPoint operator()(GlyphPoint point) const { return RotateGlyph(SlantGlyph(ScaleGlyph(point))); }

  PlotterPoint Advance(PlotterUnits width) const {
    const auto units = static_cast<float>(width.value);
    return Rounded({units * cosine_ * kAdvanceInWidths, units * sine_ * kAdvanceInWidths});
  }

 private:
  FinePoint ScaleGlyph(GlyphPoint p) const {
    return {static_cast<float>(p.x) * scale_, static_cast<float>(p.y) * scale_};
  }
  FinePoint SlantGlyph(FinePoint p) const { return {p.y * shear_ + p.x, p.y}; }
  PlotterPoint RotateGlyph(FinePoint p) const {
    return Rounded({p.x * cosine_ - p.y * sine_, p.y * cosine_ + p.x * sine_});
  }

  float scale_, shear_, cosine_, sine_;
};

void DrawGlyph(Device& device, PlotterPoint at, std::span<const GlyphPoint> glyph, const GlyphTransform& transform) {
  if (glyph.empty()) return;
  bool in_stroke = false;
  for (const GlyphPoint point : glyph) {
    if (point.x == kPenUpMark || point.y == kPenUpMark) {
      in_stroke = false;
    } else if (in_stroke) {
      device.PlotDraw(at + transform(point), Stroke::kSolid);
    } else {
      device.PlotMove(at + transform(point));
      in_stroke = true;
    }
  }
  device.PenUp();
}

bool TakesRoom(char character) {
  // Plain char may be signed, which would make codes from 128 up negative.
  const auto code = static_cast<unsigned char>(character);
  return (code >= ' ' && code <= '}') || code >= 128;
}

}  // namespace

StrokeFont::StrokeFont(std::span<const GlyphPoint> table) {
  while (!table.empty()) {
    const auto [code, count] = table.front();
    // A zero code or a count not above 0 ends the table.
    if (code == 0 || count <= 0) break;
    // A count larger than the rows left is cut to them, so the last glyph may be short.
    const auto points = table.subspan(1, std::min<std::size_t>(count, table.size() - 1));
    // The first non-empty glyph for a code wins. Codes outside 33 to 255 are not stored, but their
    // points are still stepped over below.
    if (code > ' ' && code < std::ssize(glyphs_) && glyphs_[code].empty()) {
      glyphs_[code].assign(points.begin(), points.end());
    }
    table = table.subspan(1 + points.size());
  }
}

std::optional<StrokeFont> ReadFontTable(ItemReader& file) {
  std::vector<GlyphPoint> table;
  while (!file.AtEnd()) {
    // Tested before the read, so exactly 4998 rows pass.
    if (table.size() == kMostFontRows) return std::nullopt;
    table.push_back({file.Integer("A ROW OF THE FONT"), file.Integer("THE SECOND HALF OF A ROW OF THE FONT")});
  }
  return StrokeFont(table);
}

void PlotText(Device& device, const StrokeFont& font, PlotterPoint start, std::string_view text,
              const TextStyle& style) {
  const GlyphTransform transform(style);
  const PlotterPoint advance = transform.Advance(style.width);
  PlotterPoint at = start;
  for (const char character : text) {
    if (character == '\r') {
      at = {start.x, SaturatingSum(at.y, -2 * std::int64_t{style.height.value})};
    } else if (TakesRoom(character)) {
      DrawGlyph(device, at, font.FindGlyph(character), transform);
      // A character without a glyph advances too, which is how a space works.
      at = at + advance;
    } else {
      continue;
    }
    device.PlotMove(at);
  }
}

}  // namespace punkta
