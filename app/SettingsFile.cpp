// Reading and rewriting pix.dat through the careful file helpers.
#include "app/SettingsFile.h"

#include <algorithm>

#include "toolkit/base/SafeFile.h"

namespace pb {

namespace {
// More than any settings file holds; a larger file is damaged, not read to its end.
constexpr std::size_t kReadLimit = 1 << 16;
}  // namespace

SettingsLoad ReadSettingsFile(const std::string& path) {
  SettingsLoad load;
  FileRead file = ReadFileSafely(path, kReadLimit);
  switch (file.Outcome) {
    case ReadOutcome::Missing: load.Outcome = SettingsRead::Missing; break;
    case ReadOutcome::Refused:
    case ReadOutcome::Failed:
      load.Outcome = SettingsRead::Unreadable;
      load.Error = file.Error;
      break;
    case ReadOutcome::TooLarge: load.Outcome = SettingsRead::Damaged; break;
    case ReadOutcome::Read:
      load.Outcome =
          file.Bytes.size() >= load.Bytes.size() ? SettingsRead::Read : SettingsRead::Damaged;
      if (load.Outcome == SettingsRead::Read)
        std::copy_n(file.Bytes.begin(), load.Bytes.size(), load.Bytes.begin());
      break;
  }
  return load;
}

std::string WriteSettingsFile(const std::string& path, const SettingsBytes& bytes) {
  return WriteFileSafely(path, bytes.data(), bytes.size());
}

void RemoveStaleSettingsTemporaries(const std::string& path) { RemoveStaleTemporaries(path); }

}  // namespace pb
