// The report's one-line summary.
#include "presentation/Report.h"

#include <set>
#include <utility>

namespace pb {

namespace {

// Condenses a report into one line and gives the fixed words for answers. ReportSummary gathers
// its figures from the marks and steps, then joins the parts with semicolons, with Count choosing
// singular or plural.
std::string Count(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string ReportSummary(const CheckReport& r) {
  // The set drops repeated tests, so three marks spread over two tests give "3 marked pixels on 2
  // tests".
  std::set<std::pair<int, int>> tests;
  for (const PixelMark& m : r.Marks) tests.insert({m.Family, m.Variant});
  std::size_t faults = 0, answered = 0;
  for (const ReportStep& s : r.Steps) {
    if (s.Answer == StepAnswer::Fault) ++faults;
    // A fault counts as answered too, so this is how far the walk got, not how many steps passed.
    if (s.Answer != StepAnswer::NotReached) ++answered;
  }
  std::string line = r.Marks.empty() ? std::string("no marked pixels")
                                     : Count(r.Marks.size(), "marked pixel", "marked pixels") +
                                           " on " + Count(tests.size(), "test", "tests");
  line += "; " + (faults == 0 ? std::string("no step with a fault")
                              : Count(faults, "step with a fault", "steps with a fault"));
  if (r.EndedEarly)
    line += "; ended after " + std::to_string(answered) + " of " + std::to_string(r.Steps.size()) +
            " steps";
  return line;
}

const char* AnswerWord(StepAnswer answer) {
  switch (answer) {
    case StepAnswer::LooksRight: return "ok";
    case StepAnswer::Fault: return "fault";
    // Breaks out to share the final return, which also serves a value outside the enum.
    case StepAnswer::NotReached: break;
  }
  return "not reached";
}

}  // namespace pb
