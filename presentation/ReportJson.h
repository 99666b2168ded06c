// The report's JSON twin, for tools: a versioned schema ("schema": 1) written and read back.
#pragma once
#include <string>

#include "presentation/Report.h"

namespace pb {

// The report as indented JSON text, with its summary line.
std::string ReportToJson(const CheckReport& report);

// Reads a report written by ReportToJson. False, with one line saying what is wrong, for text
// that is not JSON, another schema, a missing field or one of the wrong kind or range; the
// report is then left as it was.
bool ReportFromJson(const std::string& text, CheckReport& report, std::string& error);

}  // namespace pb
