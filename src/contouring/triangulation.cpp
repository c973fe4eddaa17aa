#include "contouring/triangulation.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "contouring/predicates.h"
#include "graphics/units.h"

namespace punkta::contouring {
namespace {

constexpr int kNone = -1;

/// The sides of a face as pairs of its vertices, and the way each runs: with the order 0, 1, 2, or against it.
struct SideDefinition {
  int from, to, direction;
};
constexpr std::array<SideDefinition, 3> kSides{{{0, 1, 1}, {0, 2, -1}, {1, 2, 1}}};

struct Face {
  std::array<int, 3> vertices;    // ascending
  std::array<int, 3> neighbours;  // across each of kSides
  int turn;
};

struct FaceSide {
  int face = kNone, side = 0;
};

/// A side of the hole that a new point makes, and the same side of the face that stays beyond it.
struct CavityEdge {
  int from, to;
  FaceSide beyond;
};

/// A triangulation that grows point by point.
///
/// The points keep their map coordinates, and the normalisation goes into the circle test instead: dividing them by
/// the extent would round, and could bend a row of points or make two points one.
class Mesh {
 public:
  explicit Mesh(const Box<MapPoint>& extent) : units_{extent.high.x - extent.low.x, extent.high.y - extent.low.y} {
    for (const Location corner : kSuperTriangle) {
      points_.push_back({extent.low.x + corner.x * units_.x, extent.low.y + corner.y * units_.y});
    }
    faces_.push_back({{0, 1, 2}, {kNone, kNone, kNone}, 1});
  }

  void Insert(MapPoint point) {
    std::vector<int> cavity = CavityOf(point);
    const std::vector<CavityEdge> edges = EdgesAround(cavity);
    points_.push_back(point);
    Refill(std::move(cavity), edges);
  }

  std::vector<TriangleEntry> Table() const {
    std::vector<TriangleEntry> table;
    table.reserve(faces_.size());
    for (const Face& face : faces_) table.push_back({face.vertices, SquaredRadius(face)});
    return table;
  }

 private:
  MapPoint Vertex(const Face& face, int corner) const { return points_[face.vertices[corner]]; }

  /// Walks from the newest face toward `point`. In a Delaunay triangulation such a walk cannot go round in circles.
  int FaceHolding(MapPoint point) const {
    for (int at = static_cast<int>(faces_.size()) - 1;;) {
      const Face& face = faces_[at];
      const auto* exit = std::ranges::find_if(kSides, [&](const SideDefinition& side) {
        return Turn(Vertex(face, side.from), Vertex(face, side.to), point) * side.direction * face.turn < 0;
      });
      if (exit == kSides.end()) return at;
      at = face.neighbours[exit - kSides.begin()];
    }
  }

  bool CircleHolds(const Face& face, MapPoint point) const {
    return InCircle(Vertex(face, 0), Vertex(face, 1), Vertex(face, 2), point, units_) * face.turn >= 0;
  }

  /// The faces whose circumcircles hold `point`, ascending. They hang together, and surround no vertex, so the search
  /// meets none of them twice.
  std::vector<int> CavityOf(MapPoint point) const {
    std::vector<int> cavity{FaceHolding(point)}, reached_from{kNone};
    for (std::size_t i = 0; i < cavity.size(); ++i) {
      for (const int next : faces_[cavity[i]].neighbours) {
        if (next == kNone || next == reached_from[i] || !CircleHolds(faces_[next], point)) continue;
        cavity.push_back(next);
        reached_from.push_back(cavity[i]);
      }
    }
    std::ranges::sort(cavity);
    return cavity;
  }

  std::vector<CavityEdge> EdgesAround(const std::vector<int>& cavity) const {
    std::vector<CavityEdge> edges;
    for (const int number : cavity) {
      const Face& face = faces_[number];
      for (std::size_t side = 0; side < kSides.size(); ++side) {
        const int beyond = face.neighbours[side];
        if (std::ranges::binary_search(cavity, beyond)) continue;
        edges.push_back({face.vertices[kSides[side].from], face.vertices[kSides[side].to], SideFacing(beyond, number)});
      }
    }
    return edges;
  }

  FaceSide SideFacing(int face, int neighbour) const {
    if (face == kNone) return {};
    const std::array<int, 3>& neighbours = faces_[face].neighbours;
    return {face, static_cast<int>(std::ranges::find(neighbours, neighbour) - neighbours.begin())};
  }

  /// Joins the newest point to each edge. The numbers of the deleted faces are used again, the highest first, and the
  /// last two faces get new ones.
  void Refill(std::vector<int> numbers, const std::vector<CavityEdge>& edges) {
    std::ranges::reverse(numbers);
    while (numbers.size() < edges.size()) {
      numbers.push_back(static_cast<int>(faces_.size()));
      faces_.emplace_back();
    }
    const int newest = static_cast<int>(points_.size()) - 1;
    open_spokes_.resize(points_.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
      const auto& [from, to, beyond] = edges[i];
      faces_[numbers[i]] = {
          {from, to, newest}, {kNone, kNone, kNone}, Turn(points_[from], points_[to], points_.back())};
      if (beyond.face != kNone) Join({numbers[i], 0}, beyond);
      JoinSpoke({numbers[i], 1}, from);
      JoinSpoke({numbers[i], 2}, to);
    }
  }

  /// Two of the new faces share the side from `vertex` to the newest point: the first waits for the second.
  void JoinSpoke(FaceSide side, int vertex) {
    FaceSide& waiting = open_spokes_[vertex];
    if (waiting.face == kNone) {
      waiting = side;
    } else {
      Join(side, std::exchange(waiting, {}));
    }
  }

  void Join(FaceSide a, FaceSide b) {
    faces_[a.face].neighbours[a.side] = b.face;
    faces_[b.face].neighbours[b.side] = a.face;
  }

  float SquaredRadius(const Face& face) const {
    const auto side = [&](int from, int to) {
      const MapPoint a = Vertex(face, from), b = Vertex(face, to);
      return MapPoint{(b.x - a.x) / units_.x, (b.y - a.y) / units_.y};
    };
    const auto squared = [](MapPoint step) { return step.x * step.x + step.y * step.y; };
    const MapPoint a = side(0, 1), b = side(0, 2), c = side(1, 2);
    const double cross = a.x * b.y - a.y * b.x;
    const double result = squared(a) / cross * squared(b) / cross * squared(c) / 4;
    constexpr float kLargest = std::numeric_limits<float>::max();
    return result < kLargest ? static_cast<float>(result) : kLargest;
  }

  AxisUnits units_;
  std::vector<MapPoint> points_;
  std::vector<Face> faces_;
  std::vector<FaceSide> open_spokes_;  // by vertex; all closed between two insertions
};

}  // namespace

std::vector<TriangleEntry> Triangulate(std::span<const Sample> samples, const std::function<void(int)>& on_point) {
  std::vector<MapPoint> points;
  for (const Sample& sample : samples) points.push_back(OnMap(sample.at));
  Mesh mesh(BoxAround(points));
  int number = 0;
  for (const MapPoint point : points) {
    if (on_point) on_point(++number);
    mesh.Insert(point);
  }
  return mesh.Table();
}

std::vector<Triangle> KeptTriangles(std::span<const TriangleEntry> table, std::span<const Sample> samples) {
  std::vector<Triangle> triangles;
  for (const TriangleEntry& entry : table) {
    const auto corner = [&](int i) { return samples[entry.vertices[i] - kFirstDataVertex]; };
    if (entry.kept()) triangles.push_back({corner(0), corner(1), corner(2)});
  }
  return triangles;
}

}  // namespace punkta::contouring
