// Loading, saving and toggling the four settings held in the program state.
#pragma once
#include <cstdint>
#include <string>

#include "app/SettingsFile.h"
#include "presentation/ProgramState.h"

namespace pb {

SettingsBytes SettingsOf(const ProgramState& state);
void ApplySettings(ProgramState& state, const SettingsBytes& bytes);

// Sets the settings from DataFolder's pix.dat (defaults when it is missing, short or
// unreadable) and rewrites the file. Returns why the file could not be written, or "".
std::string LoadSettings(ProgramState& state);

// Writes the settings to DataFolder's pix.dat. Returns why it failed, or "".
std::string svi(const ProgramState& state);

// The message that tells the user a save failed, or "" when there is nothing new to tell:
// only the first failure of a run is told.
std::string SaveFailureMessage(ProgramState& state, const std::string& error);

// A toggle's new value: on (any non-zero byte) becomes 0, off becomes 1.
inline std::uint8_t Toggled(std::uint8_t setting) { return On(setting) ? 0 : 1; }

}  // namespace pb
