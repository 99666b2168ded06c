// Files written and read as a careful tool handles them: only regular files or new paths are
// written, through an exclusive temporary file in the same folder that is renamed into place; a
// symlink keeps its link and the file it points to gets the data; devices, pipes, sockets and
// folders are refused at once, for writing and for reading.
#pragma once
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pb {

// Temporary files are named ".pbtmp-" + six random letters or digits, made exclusively in the
// folder of the file that gets the data and locked (flock; on Windows, opened without sharing)
// until renamed into place or removed. The name's length does not grow with the target's, so any
// name the file system accepts can be written.
inline constexpr char kTemporaryPrefix[] = ".pbtmp-";

// Whether name is a temporary file's name by the pattern above.
inline bool IsTemporaryName(const std::string& name) {
  const std::string prefix = kTemporaryPrefix;
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Writes size bytes to path. The temporary file is removed on every failure, and the old file
// is left whole; two writers at once each put a whole file in place, the later rename wins. An
// existing file is replaced by a new one with its mode, group and owner (where the system
// allows); a file without any write permission, or one the user may not write, is refused.
// Returns "" on success, else one line that names path (never the temporary file) and the
// reason, e.g. "cannot write /x/pix.dat: Permission denied" or "cannot write /dev/full: it is a
// device".
std::string WriteFileSafely(const std::string& path, const void* data, std::size_t size);

enum class ReadOutcome { Read, Missing, Refused, TooLarge, Failed };

struct FileRead {
  ReadOutcome Outcome = ReadOutcome::Missing;
  std::vector<std::uint8_t> Bytes;
  std::string Error;  // one line naming the path and the reason, unless Read or Missing
};

// Reads the whole file at path, up to limit bytes (TooLarge beyond). Missing when nothing is
// there; Refused for anything but a regular file (a pipe is never waited on); Failed for a
// system error (no permission, an input/output error), with the system's reason.
FileRead ReadFileSafely(const std::string& path, std::size_t limit);

// Removes the temporary files a killed writer of path may have left, next to path and next to
// the file a symlink at path leads to: only names of the pattern above, and only files no live
// writer holds locked, so that another running writer's file and the user's own files stay.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace pb
