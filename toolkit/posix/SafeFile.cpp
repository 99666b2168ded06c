// Careful file writing and reading with POSIX calls: lstat and readlink to find what a path is,
// mkostemp for the exclusive temporary file, fsync and rename to put it in place.
#include "toolkit/base/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace pb {

namespace {

struct Fd {
  int Value = -1;
  ~Fd() {
    if (Value >= 0) close(Value);
  }
};

// Why a path that is not a regular file is refused.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a directory";
  if (S_ISFIFO(mode)) return "it is a named pipe";
  if (S_ISSOCK(mode)) return "it is a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  return "it is not a regular file";
}

std::string Folder(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symlinks (at most 40) to the path that holds the data; it may not exist yet.
bool Resolve(std::string path, std::string& target, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      target = path;
      return true;
    }
    std::vector<char> buffer(std::size_t(st.st_size > 0 ? st.st_size : 4095) + 1);
    ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) {
      error = errno;
      return false;
    }
    std::string link(buffer.data(), std::size_t(n));
    path = link[0] == '/' ? link : Folder(path) + "/" + link;
  }
  error = ELOOP;
  return false;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data += n;
    size -= std::size_t(n);
  }
  return true;
}

// An exclusive temporary file next to the target, locked until it is renamed into place or
// removed: clean-up leaves locked files alone. Should a clean-up have removed the file before
// the lock was taken, it has no link left, and another is made.
int MakeTemporary(const std::string& folder, std::string& temp) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = folder + "/" + kTemporaryPrefix + "XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
    if (fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    close(fd);
  }
  errno = EEXIST;
  return -1;
}

// The replaced file's owner and group, where the system allows (else its group alone, else
// neither: the write goes on). Done before the mode, which a change of owner may clear.
void KeepOwner(int fd, const struct stat& old) {
  if (old.st_uid == geteuid() && old.st_gid == getegid()) return;
  if (fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, uid_t(-1), old.st_gid) != 0) {}
}

// The mode a new file gets: 0666 less the process's umask.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string WriteFileSafely(const std::string& path, const void* data, std::size_t size) {
  std::string fail = "cannot write " + path + ": ";
  std::string target;
  int error = 0;
  if (!Resolve(path, target, error)) return fail + std::strerror(error);
  struct stat st {};
  bool exists = lstat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return fail + KindOf(st.st_mode);
  if (!exists && errno != ENOENT) return fail + std::strerror(errno);
  // A file its user may not write is not silently replaced, not even by the superuser.
  if (exists && (st.st_mode & 0222) == 0) return fail + "it is read-only";
  if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
    return fail + std::strerror(errno);
  std::string temp;
  Fd fd{MakeTemporary(Folder(target), temp)};
  if (fd.Value < 0) return fail + std::strerror(errno);
  if (exists) KeepOwner(fd.Value, st);
  bool ok = fchmod(fd.Value, exists ? (st.st_mode & 07777) : NewFileMode()) == 0 &&
            WriteAll(fd.Value, static_cast<const std::uint8_t*>(data), size) &&
            fsync(fd.Value) == 0;
  error = ok ? 0 : errno;
  // Renamed while still open: closing lets go of the lock that keeps clean-up away.
  if (ok && rename(temp.c_str(), target.c_str()) != 0) ok = false, error = errno;
  if (!ok) unlink(temp.c_str());
  if (close(fd.Value) != 0 && ok && errno != EINTR) ok = false, error = errno;
  fd.Value = -1;
  return ok ? std::string() : fail + std::strerror(error);
}

FileRead ReadFileSafely(const std::string& path, std::size_t limit) {
  FileRead r;
  std::string fail = "cannot read " + path + ": ";
  // Non-blocking, so that opening a pipe does not wait for a writer.
  Fd fd{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  struct stat st {};
  if (fd.Value < 0 || fstat(fd.Value, &st) != 0) {
    const int error = errno;
    // A path below a plain file cannot exist either.
    r.Outcome = error == ENOENT || error == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Failed;
    // A socket cannot be opened at all ("No such device or address"): say what it is.
    if (r.Outcome == ReadOutcome::Failed && stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      r.Outcome = ReadOutcome::Refused, r.Error = fail + KindOf(st.st_mode);
    else if (r.Outcome == ReadOutcome::Failed)
      r.Error = fail + std::strerror(error);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.Outcome = ReadOutcome::Refused;
    r.Error = fail + KindOf(st.st_mode);
    return r;
  }
  std::uint8_t chunk[65536];
  while (true) {
    ssize_t n = read(fd.Value, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.Outcome = ReadOutcome::Failed;
      r.Error = fail + std::strerror(errno);
      r.Bytes.clear();
      return r;
    }
    if (n == 0) break;
    if (r.Bytes.size() + std::size_t(n) > limit) {
      r.Outcome = ReadOutcome::TooLarge;
      r.Error = path + " is larger than " + std::to_string(limit) + " bytes";
      r.Bytes.clear();
      return r;
    }
    r.Bytes.insert(r.Bytes.end(), chunk, chunk + n);
  }
  r.Outcome = ReadOutcome::Read;
  return r;
}

namespace {

// Removes the file when no writer holds its lock, and only while the name still leads to the
// file that was checked (a writer may have renamed it into place meanwhile).
void RemoveIfUnlocked(const std::string& path) {
  Fd fd{open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  struct stat held {};
  struct stat now {};
  if (fd.Value < 0 || fstat(fd.Value, &held) != 0 || !S_ISREG(held.st_mode)) return;
  if (flock(fd.Value, LOCK_EX | LOCK_NB) != 0) return;
  if (lstat(path.c_str(), &now) == 0 && now.st_ino == held.st_ino && now.st_dev == held.st_dev)
    unlink(path.c_str());
}

void RemoveTemporariesOf(const std::string& path) {
  std::string folder = Folder(path);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir))
    if (IsTemporaryName(entry->d_name)) RemoveIfUnlocked(folder + "/" + entry->d_name);
  closedir(dir);
}

}  // namespace

// Next to the path itself, and next to the file a symlink leads to, where writes make them.
void RemoveStaleTemporaries(const std::string& path) {
  RemoveTemporariesOf(path);
  std::string target;
  int error = 0;
  if (Resolve(path, target, error) && target != path) RemoveTemporariesOf(target);
}

}  // namespace pb
