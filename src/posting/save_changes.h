#pragma once

#include <string_view>

#include "posting/data_file.h"

namespace punkta::posting {

/// H=SAVE CHG: asks for the name of a file that does not exist yet, until the edited data are safe in one. An attempt
/// that fails leaves no file; after one, an empty answer gives up, and the edits stay unsaved.
void SaveChangedData(PlotShell& shell, DataFile& file);

/// Offers to save the edits, if there are unsaved ones.
void CheckUnsavedChanges(PlotShell& shell, DataFile& file);

/// The same for a run that is about to stop for `reason`. An interrupt ends the offer, and is not passed on.
void RescueChanges(PlotShell& shell, DataFile& file, std::string_view reason);

}  // namespace punkta::posting
