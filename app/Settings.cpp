// The settings' life: read at start-up, rewritten, toggled in memory, saved on request.
#include "app/Settings.h"

#include "app/DataFolder.h"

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
  std::string path = state.DataFolder + kSettingsFileName;
  ApplySettings(state, kDefaultSettings);
  RemoveStaleSettingsTemporaries(path);
  SettingsLoad load = ReadSettingsFile(path);
  ApplySettings(state, load.Bytes);
  if (load.Outcome == SettingsRead::Unreadable) {
    // The file may hold the user's choices and become readable again: it is not replaced.
    state.SettingsFileKept = true;
    return load.Error;
  }
  return svi(state);
}

std::string svi(const ProgramState& state) {
  if (state.SettingsFileKept) return {};
  std::string error = WriteSettingsFile(state.DataFolder + kSettingsFileName, SettingsOf(state));
  // A missing data folder is made again; if it cannot be, that is the reason to tell.
  if (!error.empty()) {
    std::string folder = MakeFolders(state.DataFolder);
    if (!folder.empty()) return folder;
  }
  return error;
}

std::string SaveFailureMessage(ProgramState& state, const std::string& error) {
  if (error.empty() || state.SaveFailureTold) return {};
  state.SaveFailureTold = true;
  if (state.SettingsFileKept)
    return "Your settings could not be read (" + error +
           "). Pixbrook starts with the default settings and leaves that file as it is.";
  return "Your settings could not be saved (" + error +
         "). Pixbrook keeps working with the settings you have chosen.";
}

}  // namespace pb
