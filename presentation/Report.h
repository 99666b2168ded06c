// A check-up report: when and where it was made, the monitor and the mode it ran in, each
// step's answer and time, and every pixel mark of the run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/base/Colour.h"

namespace pb {

// The report's schema: tools reading the JSON twin check it; a change of meaning raises it.
constexpr int kReportSchemaVersion = 1;

// The monitor's identity from its EDID, as the information panel shows it.
struct ReportMonitor {
  bool EdidReadable = false;  // false: no EDID could be read; the texts below are then empty
  std::string Maker;          // three letters, e.g. "ABC"
  std::string ProductCode;    // hex, e.g. "40A5"
  std::string SerialNumber;
  std::string Name;
  int WeekOfManufacture = 0;  // 0 when not given
  int YearOfManufacture = 0;
  std::string Connector;  // e.g. "card0-DP-1"; empty when unknown
  bool operator==(const ReportMonitor&) const = default;
};

struct ReportMode {
  int Width = 0, Height = 0;  // pixels
  int RefreshHz = 0;          // 0 when unknown
  int BitsPerPixel = 0;
  int Dpi = 96;
  int ScalePercent = 100;  // the desktop's scale
  bool operator==(const ReportMode&) const = default;
};

enum class StepAnswer { NotReached, LooksRight, Fault };

struct ReportStep {
  std::string Name;         // short, stable: "dead-pixels-black"
  std::string Instruction;  // as shown on the bar
  int Family = 0, Variant = 0;
  std::string Test;  // the test's title
  StepAnswer Answer = StepAnswer::NotReached;
  std::int64_t TimeMs = 0;  // time spent on the step
  bool operator==(const ReportStep&) const = default;
};

// A pixel the user marked: the test, the pixel and the colour the test drew there.
struct PixelMark {
  int Family = 0, Variant = 0;
  std::string Test;
  int X = 0, Y = 0;
  TColor Colour = clBlack;
  bool operator==(const PixelMark&) const = default;
};

struct CheckReport {
  std::string Created;  // local date and time, "2026-12-15T14:44:26+01:00"
  std::string ProgramVersion;
  ReportMonitor Monitor;
  ReportMode Mode;
  std::vector<ReportStep> Steps;  // in walk order, the ones not reached too
  std::vector<PixelMark> Marks;
  bool EndedEarly = false;
  bool operator==(const CheckReport&) const = default;
};

// One line: "2 marked pixels on 2 tests; 1 step with a fault", and when the walk was ended
// early "; ended after 3 of 12 steps".
std::string ReportSummary(const CheckReport& report);

// "ok", "fault", "not reached" (the JSON and HTML words for an answer).
const char* AnswerWord(StepAnswer answer);

}  // namespace pb
