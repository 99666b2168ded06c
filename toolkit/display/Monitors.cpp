// The text of a monitor's line in a list.
#include "toolkit/display/Monitors.h"

#include "toolkit/base/Diagnostics.h"

namespace pb {

std::string MonitorLine(const MonitorFacts& m) {
  std::string line = std::to_string(m.Index) + "\t" +
                     (m.Name.empty() ? "unknown" : PrintableText(m.Name)) + "\t" +
                     std::to_string(m.Width) + "x" + std::to_string(m.Height) + "\t";
  line += m.RefreshHz > 0 ? std::to_string(m.RefreshHz) + " Hz" : "default";
  if (m.Primary) line += "\tprimary";
  return line;
}

}  // namespace pb
