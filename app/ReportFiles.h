// Writing a check-up report: its HTML page and JSON twin, side by side in the reports folder
// (Tarnwell/Pixbrook/Reports/ under the documents folder), each written the careful way.
#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "presentation/Report.h"
#include "presentation/ReportHtml.h"

namespace pb {

// The reports folder below the data folder (which ends in '/').
std::string ReportsFolder(const std::string& dataFolder);

// Local time as the report's "created" text: "2026-12-15T14:44:26+01:00".
std::string ReportTime(std::time_t when);

struct SavedReport {
  std::string Html, Json;  // the two paths
};

// Makes the folder when missing and writes both files, named after the report's time
// ("checkup-2026-12-15-144426.html" and ".json", with "-2", "-3" ... when that name is taken).
// Returns "" when both are written; else one line saying why, and neither file is left.
std::string SaveReport(const std::string& folder, const CheckReport& report,
                       const std::vector<StepPicture>& pictures, SavedReport& saved);

}  // namespace pb
