#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "formats/rounding.h"

namespace punkta {
namespace {

/// A line as steps along its longer axis: at step i the pixel lies at along + i × direction, across + i × slope.
struct LineWalk {
  std::int64_t along, direction, steps;
  double across, slope;
};

LineWalk Walk(std::int64_t along_from, std::int64_t along_to, double across_from, double across_to) {
  const std::int64_t steps = std::abs(along_to - along_from);
  return {along_from, along_to < along_from ? -1 : 1, steps, across_from,
          steps == 0 ? 0 : (across_to - across_from) / static_cast<double>(steps)};
}

/// Pixels farther off than this are first brought in along their line: rounding them would saturate, and bend it.
constexpr double kFarthestPixel = 1 << 29;

/// A pixel position that need not be whole.
struct FinePixel {
  double x, y;
};

/// Where `point` falls in pixels that count from `origin`, at the given pixels per world unit.
FinePixel Scaled(WorldPoint point, WorldPoint origin, double x_scale, double y_scale) {
  return {(point.x - origin.x) * x_scale, (point.y - origin.y) * y_scale};
}

Pixel Rounded(FinePixel pixel) { return {RoundToEven(pixel.x), RoundToEven(pixel.y)}; }

bool IsFar(double pixel) { return std::abs(pixel) > kFarthestPixel; }

/// `end`, moved along its line from `other` into the square within kFarthestPixel of the origin; nothing when the line
/// passes the square by. The other end takes part in the arithmetic, so that a far end keeps what precision it has.
std::optional<FinePixel> BroughtIn(FinePixel end, FinePixel other) {
  for (const auto& [axis, across] :
       {std::pair{&FinePixel::x, &FinePixel::y}, std::pair{&FinePixel::y, &FinePixel::x}}) {
    if (!IsFar(end.*axis)) continue;
    if (IsFar(other.*axis) && std::signbit(other.*axis) == std::signbit(end.*axis)) return std::nullopt;
    const double side = std::copysign(kFarthestPixel, end.*axis);
    end.*across = other.*across + (side - other.*axis) * ((end.*across - other.*across) / (end.*axis - other.*axis));
    end.*axis = side;
  }
  if (IsFar(end.x) || IsFar(end.y)) return std::nullopt;
  return end;
}

/// Calls `plot(along, across)` for the part of an ellipse that advances at least as fast along the first axis as
/// across it, as far as `along` lies from 0 to `last`.
template <class Plot>
void TraceFlatArcs(int centre_along, int centre_across, double radius_along, double radius_across, int last,
                   Plot plot) {
  const double reach = std::ceil(radius_along * radius_along / std::hypot(radius_along, radius_across));
  const int end = std::min(last, RoundToEven(centre_along + reach));
  for (int along = std::max(0, RoundToEven(centre_along - reach)); along <= end; ++along) {
    const double part = (along - centre_along) / radius_along;
    if (std::abs(part) > 1) continue;
    const int offset = RoundToEven(radius_across * std::sqrt(1 - part * part));
    plot(along, SaturatingSum(centre_across, offset));
    plot(along, SaturatingSum(centre_across, -offset));
  }
}

/// Calls `plot` for the pixels of an upright ellipse, at least for those from (0, 0) to `last`.
template <class Plot>
void TraceEllipse(Pixel centre, Pixel radii, Pixel last, Plot plot) {
  if (radii.x == 0) return plot(centre);
  TraceFlatArcs(centre.x, centre.y, radii.x, radii.y, last.x, [&](int x, int y) { plot(Pixel{x, y}); });
  if (radii.y == 0) return;
  TraceFlatArcs(centre.y, centre.x, radii.y, radii.x, last.y, [&](int y, int x) { plot(Pixel{x, y}); });
}

/// The pixels of an upright ellipse around (0, 0), each once.
std::vector<Pixel> OutlineOf(Pixel radii) {
  std::vector<Pixel> outline;
  TraceEllipse(radii, radii, {2 * radii.x, 2 * radii.y}, [&](Pixel pixel) {
    const Pixel offset{pixel.x - radii.x, pixel.y - radii.y};
    if (std::ranges::find(outline, offset) == outline.end()) outline.push_back(offset);
  });
  return outline;
}

}  // namespace

Canvas::Canvas(FrameBuffer& frame) : frame_(frame) { ResetView(); }

void Canvas::ResetView() {
  small_circles_ = {};  // the mode may have changed, and with it the shape of the pixels
  const PixelRect screen{0, 0, frame_.mode().width - 1, frame_.mode().height - 1};
  SetView(screen, {0, static_cast<double>(screen.height)}, {static_cast<double>(screen.width), 0});
}

void Canvas::SetView(PixelRect viewport, WorldPoint lower_left, WorldPoint upper_right) {
  const ScreenMode& mode = frame_.mode();
  viewport_ = {std::max(viewport.left, 0), std::max(viewport.top, 0), viewport.width, viewport.height};
  last_ = {std::min(viewport_.width, mode.width - 1 - viewport_.left),
           std::min(viewport_.height, mode.height - 1 - viewport_.top)};
  if (!mode.graphics) last_ = {-1, -1};
  top_left_ = {lower_left.x, upper_right.y};
  // A view without extent still has two mappings that give finite numbers.
  const auto scale = [](int pixels, double extent) { return std::isnormal(extent) ? std::max(pixels, 1) / extent : 1; };
  x_scale_ = scale(viewport.width, upper_right.x - lower_left.x);
  y_scale_ = scale(viewport.height, lower_left.y - upper_right.y);
}

Pixel Canvas::PixelOf(WorldPoint point) const { return Rounded(Scaled(point, top_left_, x_scale_, y_scale_)); }

WorldPoint Canvas::WorldOf(Pixel pixel) const {
  return {top_left_.x + pixel.x / x_scale_, top_left_.y + pixel.y / y_scale_};
}

void Canvas::DrawPoint(WorldPoint at, Colour colour) {
  Plot(PixelOf(at), frame_.mode().Shown(colour));
  frame_.Publish();
}

void Canvas::DrawLine(WorldPoint from, WorldPoint to, Colour colour, LineMask mask) {
  const FinePixel from_pixel = Scaled(from, top_left_, x_scale_, y_scale_);
  const FinePixel to_pixel = Scaled(to, top_left_, x_scale_, y_scale_);
  // An end within reach is kept exactly; only the part of the line within reach is drawn.
  const std::optional<FinePixel> near_start = BroughtIn(from_pixel, to_pixel);
  const std::optional<FinePixel> near_end = BroughtIn(to_pixel, from_pixel);
  if (!near_start || !near_end) return;
  const Pixel a = Rounded(*near_start);
  const Pixel b = Rounded(*near_end);
  const bool flat = std::abs(std::int64_t{b.x} - a.x) >= std::abs(std::int64_t{b.y} - a.y);
  const LineWalk walk = flat ? Walk(a.x, b.x, a.y, b.y) : Walk(a.y, b.y, a.x, b.x);
  // The pattern runs on from where the whole line starts, not from where it was brought in.
  const double skipped = std::abs(std::nearbyint(flat ? from_pixel.x : from_pixel.y) - static_cast<double>(walk.along));
  const auto phase = static_cast<std::int64_t>(std::isfinite(skipped) ? std::fmod(skipped, 16) : 0);

  // Only the steps that lie within the viewport along the longer axis are taken.
  const std::int64_t step_at_zero = -walk.along * walk.direction;
  const std::int64_t step_at_last = ((flat ? last_.x : last_.y) - walk.along) * walk.direction;
  const std::int64_t end = std::min(walk.steps, std::max(step_at_zero, step_at_last));
  const Colour ink = frame_.mode().Shown(colour);
  for (std::int64_t i = std::max<std::int64_t>(0, std::min(step_at_zero, step_at_last)); i <= end; ++i) {
    if ((static_cast<unsigned>(mask) & 0x8000U >> ((i + phase) & 15)) == 0) continue;
    const auto along = static_cast<int>(walk.along + i * walk.direction);
    const auto across = static_cast<int>(std::lrint(walk.across + static_cast<double>(i) * walk.slope));
    Plot(flat ? Pixel{along, across} : Pixel{across, along}, ink);
  }
  frame_.Publish();
}

void Canvas::DrawBox(WorldPoint corner, WorldPoint opposite, Colour colour) {
  for (const WorldPoint neighbour : {WorldPoint{corner.x, opposite.y}, WorldPoint{opposite.x, corner.y}}) {
    DrawLine(corner, neighbour, colour);
    DrawLine(neighbour, opposite, colour);
  }
}

void Canvas::DrawCircle(WorldPoint centre, double radius, Colour colour) {
  const Pixel middle = PixelOf(centre);
  const int across = RoundToEven(std::abs(radius * x_scale_));
  const Pixel radii{across, RoundToEven(across * 4.0 / 3 * frame_.mode().height / frame_.mode().width)};
  const Colour ink = frame_.mode().Shown(colour);
  if (across > kLargestKeptRadius) {
    TraceEllipse(middle, radii, last_, [&](Pixel pixel) { Plot(pixel, ink); });
  } else {
    std::vector<Pixel>& outline = small_circles_[across];
    if (outline.empty()) outline = OutlineOf(radii);
    for (const Pixel offset : outline) Plot({middle.x + offset.x, middle.y + offset.y}, ink);
  }
  frame_.Publish();
}

PixelBlock Canvas::SaveBlock(PixelRect area) const {
  PixelBlock block{.columns = area.width + 1};
  for (int y = area.top; y <= area.top + area.height; ++y) {
    for (int x = area.left; x <= area.left + area.width; ++x) {
      block.pixels.push_back(IsVisible({x, y}) ? frame_.PixelAt(OnScreen({x, y})) : Colour::kBlack);
    }
  }
  return block;
}

void Canvas::PutBlockXor(Pixel at, const PixelBlock& block) {
  for (int i = 0; i < std::ssize(block.pixels); ++i) {
    const Pixel pixel{at.x + i % block.columns, at.y + i / block.columns};
    if (!IsVisible(pixel)) continue;
    Plot(pixel, ColourNumber(static_cast<int>(frame_.PixelAt(OnScreen(pixel))) ^ static_cast<int>(block.pixels[i])));
  }
  frame_.Publish();
}

}  // namespace punkta
