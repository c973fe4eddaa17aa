#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shell/point_data.h"
#include "shell/scratch_file.h"

namespace punkta {

/// A site without its values, as it is stored.
struct SiteRecord {
  std::string_view id;  ///< after a read: valid until the next write
  CoordinatePair position, alternate;
  float posting_angle = 0;
};

/// The scratch file of SECTRIX and TILEBIN: id, position, alternate position, posting angle and values of each site.
class SiteScratch {
 public:
  SiteScratch(Shell& shell, int column_count);

  std::int32_t record_count() const { return file_.record_count(); }

  /// Adds a record, with one value for each column, and with the `StoredId` of its id.
  void SiteScratchWrite(const SiteRecord& site, std::span<const float> values);

  SiteRecord SiteScratchRead(std::int32_t record) const;

  /// Records and columns count from 1.
  float Value(std::int32_t record, int column) const;

  void Flush() { file_.Flush(); }

 private:
  ScratchFile file_;
};

}  // namespace punkta
