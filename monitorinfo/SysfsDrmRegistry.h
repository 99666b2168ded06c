// The registry's monitor records built from the DRM connectors under /sys/class/drm.
//
// Each connector directory (card<N>-<name>) whose "edid" file holds bytes, or whose "status"
// reads "connected", becomes one monitor instance:
//   SYSTEM\CurrentControlSet\Enum\DISPLAY\<model>\<connector>
//     HardwareID          multi-string "MONITOR\<model>"
//     Control             subkey, present exactly when the status is "connected"
//     Device Parameters   subkey holding "EDID" (binary) when the edid file is not empty
// The model is the EDID's three manufacturer letters and its product code in four hex digits
// (DEL40A5), or Default_Monitor when there is no EDID. Models and instances enumerate in
// alphabetical order.
#pragma once
#include <filesystem>
#include <string>

#include "monitorinfo/TreeRegistry.h"

namespace pb {

class SysfsDrmRegistry : public TreeRegistry {
 public:
  // `root` is the DRM class directory; `computerName` is the name this machine answers to
  // besides the loopback address; `onlyConnector`, when set, is the one connector folder
  // (card0-DP-1) to show, for the monitor under test.
  explicit SysfsDrmRegistry(std::filesystem::path root = "/sys/class/drm",
                            std::string computerName = "", std::string onlyConnector = "");

 protected:
  // Refuses targets other than this machine, and a root that cannot be listed.
  std::shared_ptr<const RegistryTree> LoadTree(const std::string& target) override;

 private:
  std::filesystem::path root_;
  std::string computerName_;
  std::string onlyConnector_;
};

// The model key name for an EDID: manufacturer letters and product code, e.g. DEL40A5.
std::string MonitorModelName(const std::vector<std::uint8_t>& edid);

}  // namespace pb
