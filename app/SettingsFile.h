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
  Read,     // four bytes were read
  Missing,  // no file: defaults
  Damaged,  // shorter than four bytes or unreadable: defaults
};

struct SettingsLoad {
  SettingsBytes Bytes = kDefaultSettings;
  SettingsRead Outcome = SettingsRead::Missing;
};

// Reads the first four bytes of the file at path; anything less gives the defaults.
SettingsLoad ReadSettingsFile(const std::string& path);

// Writes the four bytes through a temporary file in the same folder renamed over path, so a
// failure at any point leaves the old file whole. Returns an empty string on success, else
// why it failed.
std::string WriteSettingsFile(const std::string& path, const SettingsBytes& bytes);

}  // namespace pb
