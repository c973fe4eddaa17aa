#pragma once

#include <cstdint>
#include <optional>

#include "posting/data_file.h"
#include "posting/map_surface.h"

namespace punkta::posting {

/// A site as one variable block shows it.
struct PostedSite {
  PostingRecord stored;
  InchPoint position;
  std::optional<float> value;  ///< none for column 0
  const PostingClass* look;    ///< null when the value falls in no class
};

/// The map of one variable on one surface.
class PostedMap {
 public:
  PostedMap(const DataFile& file, const VariableBlock& block, const StrokeFont& font, const MapSurface& surface)
      : file_(file), block_(block), font_(font), surface_(surface) {}

  const MapSurface& surface() const { return surface_; }

  /// Nothing for an excluded site.
  std::optional<PostedSite> Site(std::int32_t record) const;

  /// Draws every site that is in sight, naming each on the prompt line. F9 pauses, and "Q" then leaves out the rest.
  void PostRecords(Console& console) const;

  /// The symbol of a site that has a class, and its label if the class has labels, in the current pen.
  void DrawSite(const PostedSite& site) const;
  void DrawLabel(const PostedSite& site) const;

  /// The block's comment, if the title line asks for it.
  void DrawTitle() const;

 private:
  const DataFile& file_;
  const VariableBlock& block_;
  const StrokeFont& font_;
  MapSurface surface_;
};

}  // namespace punkta::posting
