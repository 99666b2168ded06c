// The monitor half of the information panel: search the registry, decode what it found.
#include "monitorinfo/MonitorInfo.h"

#include "monitorinfo/ComputerName.h"
#include "monitorinfo/EdidDecode.h"
#include "monitorinfo/EdidSearch.h"
#ifdef _WIN32
#include "monitorinfo/WindowsRegistry.h"
#else
#include "monitorinfo/SysfsDrmRegistry.h"
#endif

namespace pb {

// Joins the registry search to the EDID decoder and picks the platform's backend. ReadMonitorInfo
// writes the caller's block before it chooses between the "N/A" rows and the decoded ones, so both
// returns leave edid current; an exception from the search leaves it as it was. The _WIN32 switch
// decides which registry class and which connector matcher are used.
InfoRows ReadMonitorInfo(const std::string& computerName, RegistryConnection& registry,
                         const std::string& decimalSeparator, EdidBuffer* edid) {
  EdidSearchResult found = SearchMonitorEdid(registry, computerName);
  if (edid) *edid = found.Connected ? found.Edid : EdidBuffer{};
  if (!found.Connected) return NotAvailableEdidRows();
  return DecodeEdidRows(found.Edid, decimalSeparator);
}

namespace {
const char kDrmRoot[] = "/sys/class/drm";
}  // namespace

// The object comes back unconnected, so Connect must succeed before its keys can be read. On Linux
// the computer name goes along so that "\\name" is accepted as a target besides the loopback
// address.
std::unique_ptr<RegistryConnection> OpenLocalRegistry(const std::string& connector) {
#ifdef _WIN32
  return std::make_unique<WindowsRegistry>(connector);
#else
  return std::make_unique<SysfsDrmRegistry>(kDrmRoot, GetComputerNameText(), connector);
#endif
}

ConnectorChoice ChooseLocalConnector(const MonitorIdentity& monitor) {
#ifdef _WIN32
  return MatchDisplayDevice(monitor.Name);
#else
  return MatchConnector(kDrmRoot, monitor);
#endif
}

}  // namespace pb
