// Which DRM connector drives a given monitor: by the output name the windowing system gives,
// else by the EDID it reports, else none (and the search over every connector decides).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pb {

// What the windowing system tells about a monitor.
struct MonitorIdentity {
  std::string Name;                // output name (DP-1, HDMI-1, HDMI-A-1); may be empty
  std::vector<std::uint8_t> Edid;  // may be empty
};

// Device: Windows' display device named as the output leads to the monitor's instance.
enum class MatchRule { Name, Edid, Device, Search };

struct ConnectorChoice {
  MatchRule Rule = MatchRule::Search;
  std::string Connector;  // the connector's folder (card0-DP-1), or the monitor instance under
                          // the registry's DISPLAY key (Device); empty for Search
};

// Among the connected connectors under drmRoot: the one whose name equals the output name;
// else the one whose name is the same output written the X server's way (HDMI-1 or HDMI1
// for HDMI-A-1, DP1 for DP-1) and whose EDID does not contradict the reported one; else the one
// whose EDID starts with the reported EDID's base block. A rule that fits two connectors decides
// nothing.
ConnectorChoice MatchConnector(const std::filesystem::path& drmRoot,
                               const MonitorIdentity& monitor);

// An output name written one way: lower case, without dashes, HDMI-A as HDMI.
std::string NormalisedOutputName(const std::string& name);

// One line saying how the connector was found, for `pixbrook-cli info`.
std::string DescribeChoice(const ConnectorChoice& choice, const MonitorIdentity& monitor);

}  // namespace pb
