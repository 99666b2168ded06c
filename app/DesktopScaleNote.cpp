// The fractional-scale note and its file: one byte, 1 when the note is not to be shown again.
#include "app/DesktopScaleNote.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/base/SafeFile.h"

namespace pb {

int InterfaceScaleOf(int dpi) { return std::max((dpi + 48) / 96, 1); }

std::string ScaleNoteText(int dpi) {
  return "This monitor is scaled by " + std::to_string(dpi * 100 / 96) +
         "%, so the desktop resamples Pixbrook's pictures: test patterns are not shown pixel "
         "for pixel. For exact pixels, set the monitor's scale to 100% or 200%.";
}

bool ScaleNoteDismissed(const std::string& dataFolder) {
  FileRead file = ReadFileSafely(dataFolder + kScaleNoteFileName, 16);
  return file.Outcome == ReadOutcome::Read && !file.Bytes.empty() && file.Bytes[0] == 1;
}

std::string DismissScaleNote(const std::string& dataFolder) {
  const std::uint8_t dismissed = 1;
  return WriteFileSafely(dataFolder + kScaleNoteFileName, &dismissed, 1);
}

}  // namespace pb
