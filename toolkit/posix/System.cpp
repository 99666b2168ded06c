// The operating system's services on POSIX systems.
#include "toolkit/base/System.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace pb {

void GuardStandardStreams() {
  std::signal(SIGPIPE, SIG_IGN);
  for (int fd = 0; fd <= 2; ++fd) {
    // Only a descriptor that is closed (EBADF) is filled. Going up from 0, open returns the lowest
    // free number, normally fd itself, so dup2 is needed only when it gave another. Left closed,
    // the number would go to a file opened later, and stray output would land in it.
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // Writes to /dev/full fail with ENOSPC, so lost output shows as an error.
    int opened = open(fd == 0 ? "/dev/null" : "/dev/full", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* pw = getpwuid(getuid());
  return pw && pw->pw_dir ? std::string(pw->pw_dir) : std::string();
}

std::optional<std::string> KnownDocumentsFolder() { return std::nullopt; }

std::string MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0755) == 0) return {};
  // Saved first, because stat may overwrite errno. As stat follows links, a link to a folder
  // counts as success.
  int error = errno;
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return {};
  if (error == EEXIST) return "a file of that name is in the way";
  return std::strerror(error);
}

bool AttachStandardOutput() { return true; }

std::string HostName() {
  char name[256] = {};
  // One byte is held back, as a name cut short may come without its terminating zero.
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return std::string(name, std::strlen(name));
}

std::string LocaleDecimalSeparator() {
  // A locale object of its own, so the process-wide locale stays as it is.
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return "";
  std::string separator = nl_langinfo_l(RADIXCHAR, user);
  freelocale(user);
  return separator;
}

bool SetProcessNice(int nice) { return setpriority(PRIO_PROCESS, 0, nice) == 0; }

}  // namespace pb
