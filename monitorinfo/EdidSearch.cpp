// Finds the EDID block of the monitor attached now among the registry's monitor records.
#include "monitorinfo/EdidSearch.h"

#include <algorithm>
#include <vector>

#include "monitorinfo/TextCodec.h"

namespace pb {

namespace {

const std::string kDisplayPath = "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\";

// Releases the connection however the search ends.
class ReleaseOnExit {
 public:
  explicit ReleaseOnExit(RegistryConnection& registry) : registry_(registry) {}
  // The destructor also runs when a RegistryError leaves the search, so callers that catch it need
  // not release the connection.
  ~ReleaseOnExit() { registry_.Release(); }
  ReleaseOnExit(const ReleaseOnExit&) = delete;
  ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;

 private:
  RegistryConnection& registry_;
};

// The key is closed before the names are returned, so the nested loops of the search hold no
// parent key open while they open the next. A key that cannot be opened gives no names and is
// passed over.
std::vector<std::string> SubkeyNames(RegistryConnection& registry, const std::string& path) {
  std::vector<std::string> names;
  if (!registry.OpenKeyReadOnly(path)) return names;
  names = registry.GetKeyNames();
  registry.CloseKey();
  return names;
}

bool IsMonitor(RegistryConnection& registry, const std::string& instancePath) {
  std::vector<std::string> ids;
  registry.OpenKeyReadOnly(instancePath);  // when it fails the read below finds nothing
  ReadMultiString("HardwareID", ids, registry);
  registry.CloseKey();
  std::string joined;
  // The line feed between the ids keeps "monitor" from being found across the end of one id and
  // the start of the next.
  for (const std::string& id : ids) joined += (joined.empty() ? "" : "\n") + id;
  return AsciiLower(joined).find("monitor") != std::string::npos;
}

void ReadInstanceEdid(RegistryConnection& registry, const std::string& instancePath,
                      EdidBuffer& edid) {
  if (!IsMonitor(registry, instancePath)) return;
  // Records of monitors once attached stay in the registry; the Control subkey marks the present
  // ones. Returning here leaves the buffer as earlier instances filled it.
  if (!registry.KeyExists(instancePath + "\\Control")) return;  // not attached now
  registry.OpenKeyReadOnly(instancePath + "\\Device Parameters");
  ReadBinaryData("EDID", edid, registry);
  registry.CloseKey();
}

}  // namespace

std::string ConnectionTarget(const std::string& computerName) {
  if (computerName.empty() || computerName == ".") return "\\\\127.0.0.1";
  return "\\\\" + computerName;
}

EdidSearchResult SearchMonitorEdid(RegistryConnection& registry, const std::string& computerName) {
  EdidSearchResult result;
  if (!registry.Connect(ConnectionTarget(computerName))) {
    // The guard does not exist yet at this point, so a failed connection is released by hand.
    registry.Release();
    return result;
  }
  ReleaseOnExit release(registry);
  // Set before anything is read: Connected with an all-zero block means that the registry answered
  // but no EDID was found.
  result.Connected = true;
  for (const std::string& model : SubkeyNames(registry, kDisplayPath))
    for (const std::string& instance : SubkeyNames(registry, kDisplayPath + model))
      ReadInstanceEdid(registry, kDisplayPath + model + "\\" + instance, result.Edid);
  return result;
}

}  // namespace pb
