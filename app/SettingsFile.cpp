// Reading and atomically rewriting pix.dat.
#include "app/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pb {

namespace {

struct Fd {
  int Value;
  ~Fd() {
    if (Value >= 0) close(Value);
  }
};

std::string Why(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteAll(int fd, const SettingsBytes& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

SettingsLoad ReadSettingsFile(const std::string& path) {
  SettingsLoad load;
  Fd fd{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (fd.Value < 0) {
    load.Outcome = errno == ENOENT ? SettingsRead::Missing : SettingsRead::Damaged;
    return load;
  }
  SettingsBytes bytes{};
  size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = read(fd.Value, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += size_t(n);
  }
  load.Outcome = got == bytes.size() ? SettingsRead::Read : SettingsRead::Damaged;
  if (load.Outcome == SettingsRead::Read) load.Bytes = bytes;
  return load;
}

std::string WriteSettingsFile(const std::string& path, const SettingsBytes& bytes) {
  std::string temp = path + ".tmp" + std::to_string(getpid());
  unlink(temp.c_str());  // a stale one from a crashed run
  Fd fd{open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
  if (fd.Value < 0) return Why("cannot create " + temp);
  bool ok = WriteAll(fd.Value, bytes) && fsync(fd.Value) == 0;
  std::string error = ok ? std::string() : Why("cannot write " + temp);
  if (close(fd.Value) != 0 && error.empty()) error = Why("cannot write " + temp);
  fd.Value = -1;
  if (error.empty() && rename(temp.c_str(), path.c_str()) != 0) error = Why("cannot replace " + path);
  if (!error.empty()) unlink(temp.c_str());
  return error;
}

}  // namespace pb
