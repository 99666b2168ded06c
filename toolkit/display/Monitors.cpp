// Monitor numbers and the text of a monitor's line in a list.
#include "toolkit/display/Monitors.h"

#include "toolkit/base/Diagnostics.h"

namespace pb {

// Reads and writes monitor numbers with the same shift of one, so the first field of a printed
// line, up to 9999, parses back to that monitor's index.
bool ParseMonitorNumber(const std::string& text, int& index) {
  // One to four digits with no sign or space mean std::stoi can neither throw nor overflow.
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const int number = std::stoi(text);
  // "0" passes the digit test but would give index -1; on failure index keeps its old value.
  if (number < 1) return false;
  index = number - 1;
  return true;
}

std::string MonitorLine(const MonitorFacts& m) {
  std::string line = std::to_string(MonitorNumber(m.Index)) + "\t" +
                     (m.Name.empty() ? "unknown" : PrintableText(m.Name)) + "\t" +
                     std::to_string(m.Width) + "x" + std::to_string(m.Height) + "\t";
  // An unknown rate still fills its field, so "primary" can only ever be the fifth.
  line += m.RefreshHz > 0 ? std::to_string(m.RefreshHz) + " Hz" : "default";
  if (m.Primary) line += "\tprimary";
  return line;
}

}  // namespace pb
