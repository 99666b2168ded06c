// The motion settings file motion.dat beside pix.dat: whether the persistence tests move their
// squares once per refresh. A file of its own, so that pix.dat keeps the four bytes that every
// version of the program reads and writes.
#pragma once
#include <cstdint>
#include <string>

namespace pb {

inline const char kMotionFileName[] = "motion.dat";

struct MotionLoad {
  std::uint8_t FrameLocked = 0;  // off unless the file says on
  // Why the file was not used, when it is there but damaged or unreadable; "" otherwise
  // (a missing file is the default without a word).
  std::string Problem;
  // The file is there but could not be read: it is left as it is for the whole run.
  bool Kept = false;
};

// Reads the file at path: exactly "frame-locked-motion 0" or "frame-locked-motion 1" and a
// line end; anything else is damaged.
MotionLoad ReadMotionSettings(const std::string& path);
// Writes the setting through the careful file helpers. Returns "" or why it failed.
std::string WriteMotionSettings(const std::string& path, std::uint8_t frameLocked);
// The message for the user when the file could not be used.
std::string MotionLoadMessage(const std::string& problem);

}  // namespace pb
