// The report's two files, named after its time and written through the careful-file path.
#include "app/ReportFiles.h"

#include <filesystem>
#include <system_error>

#include "app/DataFolder.h"
#include "presentation/ReportJson.h"
#include "toolkit/base/SafeFile.h"

namespace pb {

namespace {

// Saves a report as a JSON and HTML pair sharing one stem, derived from its creation time.
// SaveReport makes the folder, finds a free stem, then writes JSON before HTML. Taken examines
// links themselves, so even a dangling link occupies its name.
bool Taken(const std::string& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// "2026-12-15T14:44:26+01:00" -> "checkup-2026-12-15-144426".
std::string BaseName(const std::string& created) {
  std::string name = "checkup-";
  // The first 19 characters hold the date and time, which leaves out the zone offset; colons are
  // dropped because Windows forbids them in file names.
  for (std::size_t i = 0; i < created.size() && i < 19; ++i) {
    char c = created[i];
    if (c == 'T') c = '-';
    if (c != ':') name += c;
  }
  return name;
}

}  // namespace

std::string ReportsFolder(const std::string& dataFolder) {
  return dataFolder + "Reports" + kPathSeparator;
}

std::string ReportTime(std::time_t when) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &when);
#else
  localtime_r(&when, &local);
#endif
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  std::string s = text;
  // 24 characters means 19 of date and time plus a five-character offset; other lengths stay
  // unchanged.
  if (s.size() == 24) s.insert(22, ":");  // +0100 -> +01:00
  return s;
}

std::string SaveReport(const std::string& folder, const CheckReport& report,
                       const std::vector<StepPicture>& pictures, SavedReport& saved) {
  if (std::string why = MakeFolders(folder); !why.empty()) return why;
  std::string base = folder + BaseName(report.Created);
  std::string stem = base;
  // Both names must be free, or the pair could not share a stem.
  for (int n = 2; Taken(stem + ".html") || Taken(stem + ".json"); ++n)
    stem = base + "-" + std::to_string(n);
  SavedReport paths{stem + ".html", stem + ".json"};
  std::string json = ReportToJson(report);
  if (std::string why = WriteFileSafely(paths.Json, json.data(), json.size()); !why.empty())
    return why;
  std::string html = ReportToHtml(report, pictures);
  if (std::string why = WriteFileSafely(paths.Html, html.data(), html.size()); !why.empty()) {
    std::error_code ec;
    std::filesystem::remove(paths.Json, ec);  // no half report
    return why;
  }
  // The caller's paths change only after both writes succeed.
  saved = paths;
  return "";
}

}  // namespace pb
