// The settings' life: read at start-up, rewritten, toggled in memory, saved on request.
#include "app/Settings.h"

namespace pb {

SettingsBytes SettingsOf(const ProgramState& s) {
  return {s.SoundEffects, s.LoopAllPages, s.InfoBarEnabled, s.AutoHideBar};
}

void ApplySettings(ProgramState& s, const SettingsBytes& b) {
  s.SoundEffects = b[0];
  s.LoopAllPages = b[1];
  s.InfoBarEnabled = b[2];
  s.AutoHideBar = b[3];
}

std::string LoadSettings(ProgramState& state) {
  ApplySettings(state, kDefaultSettings);
  ApplySettings(state, ReadSettingsFile(state.DataFolder + kSettingsFileName).Bytes);
  return svi(state);
}

std::string svi(const ProgramState& state) {
  return WriteSettingsFile(state.DataFolder + kSettingsFileName, SettingsOf(state));
}

std::string SaveFailureMessage(ProgramState& state, const std::string& error) {
  if (error.empty() || state.SaveFailureTold) return {};
  state.SaveFailureTold = true;
  return "Your settings could not be saved to " + state.DataFolder + kSettingsFileName + " (" +
         error + "). Pixbrook keeps working with the settings you have chosen.";
}

}  // namespace pb
