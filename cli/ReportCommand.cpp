// pixbrook-cli report: reads a report's JSON twin and prints its summary line.
#include "cli/ReportCommand.h"

#include <iostream>

#include "cli/Complain.h"
#include "presentation/ReportJson.h"
#include "toolkit/base/SafeFile.h"

namespace pb {

namespace {

// Reports are a few kilobytes; anything this large is not one.
constexpr std::size_t kLargestReport = 16 * 1024 * 1024;

}  // namespace

int ReportCommand(const std::vector<std::string>& args) {
  if (args.size() != 2) return Complain("usage: pixbrook-cli report FILE.json");
  const std::string& path = args[1];
  FileRead file = ReadFileSafely(path, kLargestReport);
  switch (file.Outcome) {
    case ReadOutcome::Read: break;
    case ReadOutcome::Missing: return Complain("cannot read " + path + ": no such file");
    case ReadOutcome::TooLarge: return Complain(path + " is too large to be a check-up report");
    default: return Complain(file.Error);
  }
  CheckReport report;
  std::string why;
  if (!ReportFromJson(std::string(file.Bytes.begin(), file.Bytes.end()), report, why))
    return Complain(path + " is not a readable check-up report: " + why);
  std::cout << ReportSummary(report) << "\n";
  return 0;
}

}  // namespace pb
