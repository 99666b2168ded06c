// The timing log PIXBROOK_TRACE=1 turns on: one line per screen shown, with the input event's
// time, drawing done, composition done and frame handed to the presenter (monotonic ms).
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace pb {

struct FrameTiming;

class Trace {
 public:
  // The log PIXBROOK_TRACE and PIXBROOK_TRACE_FILE ask for, or nullptr when tracing is off.
  static std::unique_ptr<Trace> FromEnvironment();
  // Writes to out, closing it at the end when owned.
  Trace(std::FILE* out, bool owned);
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  // The program started at this time; the first screen counts from it.
  void Start(std::int64_t ms);
  // Raw input arrived.
  void Input(std::int64_t ms);
  // A screen (e.g. "test 3,3", "gallery 0") was made; it is logged with the next frame.
  void Screen(const std::string& what, std::int64_t drawnMs);
  void Frame(const FrameTiming& timing);
  // A free line, e.g. a message box's text.
  void Note(const std::string& line);

 private:
  std::FILE* out_;
  bool owned_;
  std::int64_t lastInput_ = 0;
  std::string pending_;
  std::int64_t pendingInput_ = 0, pendingDrawn_ = 0;
};

}  // namespace pb
