// Opening addresses through xdg-open, started directly (no shell) so that its failure can be
// seen: a missing opener at once, an opener that finds no program within a short wait.
#include "toolkit/base/Shell.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace pb {

namespace {

// Openers still running when OpenUrl returned; reaped later so that none stays a zombie.
std::vector<pid_t> running;

void ReapFinished() {
  std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool OpenUrl(const std::string& url, std::string& why) {
  ReapFinished();
  if (url.empty()) {
    why = "no address";
    return false;
  }
  const char* opener = "xdg-open";
  std::vector<char*> argv{const_cast<char*>(opener), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, opener, nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    why = std::string(opener) + " cannot be started: " + std::strerror(error);
    return false;
  }
  // An opener that finds nothing to open the address with says so within moments; one that
  // has started a browser may run as long as it does.
  for (int waited = 0; waited < 800; waited += 20) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
      why = std::string(opener) + (WIFEXITED(status) ? " found no program to open it (status " +
                                                           std::to_string(WEXITSTATUS(status)) + ")"
                                                     : " was stopped by a signal");
      return false;
    }
    usleep(20 * 1000);
  }
  running.push_back(pid);
  return true;
}

}  // namespace pb
