// Chained signal handlers: note the signal number, then call the handler that was there.
#include "toolkit/sdl/QuitSignal.h"

#include <csignal>

namespace pb {

namespace {

volatile std::sig_atomic_t received = 0;

#ifdef _WIN32
// Without sigaction: std::signal puts a handler in place and gives back the one that was there.
using Handler = void (*)(int);
Handler previous[2] = {SIG_DFL, SIG_DFL};

void Note(int signal) {
  received = signal;
  Handler before = previous[signal == SIGINT ? 0 : 1];
  if (before != SIG_DFL && before != SIG_IGN && before != SIG_ERR) {
    before(signal);
  } else {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
}

void Watch(int signal, Handler& before) {
  before = std::signal(signal, Note);
  if (before == SIG_IGN) std::signal(signal, SIG_IGN);
}
#else
struct sigaction previous[2];

void Note(int signal) {
  received = signal;
  const struct sigaction& before = previous[signal == SIGINT ? 0 : 1];
  if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
    before.sa_handler(signal);
  } else if (before.sa_handler == SIG_DFL) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
}

void Watch(int signal, struct sigaction& before) {
  if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) return;
  if (before.sa_flags & SA_SIGINFO) return;  // not SDL's plain handler: leave it alone
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}
#endif

}  // namespace

void WatchQuitSignals() {
  Watch(SIGINT, previous[0]);
  Watch(SIGTERM, previous[1]);
}

int QuitSignal() { return received; }

}  // namespace pb
