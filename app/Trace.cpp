// Writing the timing log.
#include "app/Trace.h"

#include <cstdlib>
#include <cstring>

#include "toolkit/platform/Application.h"

namespace pb {

// Collects the times of one screen change across several calls and writes them as a single line.
// Input keeps the latest input time, Screen stores it with the drawing time, and the next Frame
// adds its own times and prints. Each line is flushed at once, so the log can be followed while
// the program runs.
std::unique_ptr<Trace> Trace::FromEnvironment() {
  const char* on = std::getenv("PIXBROOK_TRACE");
  if (!on || std::strcmp(on, "1") != 0) return nullptr;
  const char* path = std::getenv("PIXBROOK_TRACE_FILE");
  // Opened as bytes, so that its lines end alike on every system for the tools that read it.
  if (path && *path) {
    // Appends to an existing file; if opening fails, the log goes to standard error.
    if (std::FILE* f = std::fopen(path, "ab")) return std::make_unique<Trace>(f, true);
  }
  return std::make_unique<Trace>(stderr, false);
}

Trace::Trace(std::FILE* out, bool owned) : out_(out), owned_(owned) {}

Trace::~Trace() {
  if (owned_) std::fclose(out_);
}

void Trace::Start(std::int64_t ms) {
  lastInput_ = ms;
  std::fprintf(out_, "start main=%lld\n", (long long)ms);
  std::fflush(out_);
}

void Trace::Input(std::int64_t ms) { lastInput_ = ms; }

void Trace::Screen(const std::string& what, std::int64_t drawnMs) {
  pending_ = what;
  // Copied now, so input arriving before the frame cannot alter this screen's time.
  pendingInput_ = lastInput_;
  pendingDrawn_ = drawnMs;
}

void Trace::Frame(const FrameTiming& t) {
  if (pending_.empty()) return;
  std::fprintf(out_, "screen %s input=%lld drawn=%lld composed=%lld handed=%lld\n",
               pending_.c_str(), (long long)pendingInput_, (long long)pendingDrawn_,
               (long long)t.ComposedMs, (long long)t.HandedMs);
  std::fflush(out_);
  pending_.clear();
}

void Trace::Note(const std::string& line) {
  std::fprintf(out_, "%s\n", line.c_str());
  std::fflush(out_);
}

}  // namespace pb
