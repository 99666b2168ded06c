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

InfoRows ReadMonitorInfo(const std::string& computerName, RegistryConnection& registry,
                         const std::string& decimalSeparator) {
  EdidSearchResult found = SearchMonitorEdid(registry, computerName);
  if (!found.Connected) return NotAvailableEdidRows();
  return DecodeEdidRows(found.Edid, decimalSeparator);
}

std::unique_ptr<RegistryConnection> OpenLocalRegistry() {
#ifdef _WIN32
  return std::make_unique<WindowsRegistry>();
#else
  return std::make_unique<SysfsDrmRegistry>("/sys/class/drm", GetComputerNameText());
#endif
}

}  // namespace pb
