// The settings file pix.dat: four bytes, one per setting, in a fixed order.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace pb {

// Bytes in file order: SoundEffects, LoopAllPages, InfoBarEnabled, AutoHideBar.
using SettingsBytes = std::array<std::uint8_t, 4>;

constexpr SettingsBytes kDefaultSettings = {1, 0, 1, 1};
inline const char kSettingsFileName[] = "pix.dat";

enum class SettingsRead {
  Read,        // four bytes were read
  Missing,     // no file: defaults
  Damaged,     // shorter than four bytes (or absurdly long): defaults
  Unreadable,  // there, but not readable (permissions, an I/O error, not a regular file):
               // defaults, and the file must be left as it is
};

struct SettingsLoad {
  SettingsBytes Bytes = kDefaultSettings;
  SettingsRead Outcome = SettingsRead::Missing;
  std::string Error;  // why, when Unreadable
};

// Reads the first four bytes of the file at path; anything less gives the defaults. A pipe or
// device is refused at once, never waited on.
SettingsLoad ReadSettingsFile(const std::string& path);

// Writes the four bytes through an exclusive temporary file next to the file renamed over it,
// so a failure at any point leaves the old file whole; a symlink keeps its link. Returns an
// empty string on success, else one line saying why (naming path, never the temporary file).
std::string WriteSettingsFile(const std::string& path, const SettingsBytes& bytes);

// Removes the temporary files a run killed while saving may have left next to path.
void RemoveStaleSettingsTemporaries(const std::string& path);

}  // namespace pb
