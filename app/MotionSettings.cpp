// Reading and writing motion.dat.
#include "app/MotionSettings.h"

#include "toolkit/base/SafeFile.h"

namespace pb {

namespace {
// Converts the setting between a byte and one fixed line of text. Reading compares the whole file
// with the lines that Line builds for writing, so a change to the format there affects both
// directions.
const std::string kKey = "frame-locked-motion ";
constexpr std::size_t kReadLimit = 256;

std::string Line(std::uint8_t frameLocked) { return kKey + (frameLocked ? "1" : "0") + "\n"; }
}  // namespace

MotionLoad ReadMotionSettings(const std::string& path) {
  MotionLoad load;
  FileRead file = ReadFileSafely(path, kReadLimit);
  switch (file.Outcome) {
    case ReadOutcome::Missing: return load;
    case ReadOutcome::Refused:
    case ReadOutcome::Failed:
      load.Problem = file.Error;
      // Only refused or failed reads set Kept; a damaged file reports a Problem but leaves Kept
      // false.
      load.Kept = true;
      return load;
    // An oversized file shares the path below, where its outcome fails the test and it counts as
    // damaged.
    case ReadOutcome::TooLarge:
    case ReadOutcome::Read: break;
  }
  const std::string text(file.Bytes.begin(), file.Bytes.end());
  if (file.Outcome == ReadOutcome::Read && (text == Line(0) || text == Line(1)))
    load.FrameLocked = text == Line(1);
  else
    load.Problem = path + " is damaged";
  return load;
}

std::string WriteMotionSettings(const std::string& path, std::uint8_t frameLocked) {
  const std::string line = Line(frameLocked);
  return WriteFileSafely(path, line.data(), line.size());
}

std::string MotionLoadMessage(const std::string& problem) {
  return "The motion setting could not be read (" + problem +
         "). Pixbrook starts with frame-locked motion off.";
}

}  // namespace pb
