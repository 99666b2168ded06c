// pixbrook-cli report FILE.json: the summary line of a saved check-up report.
#pragma once
#include <string>
#include <vector>

namespace pb {

// Prints the report's summary; a file that cannot be read or is no report gives one line on
// standard error and status 2.
int ReportCommand(const std::vector<std::string>& args);

}  // namespace pb
