// The registry's monitor records built from the DRM connectors under /sys/class/drm.
#include "monitorinfo/SysfsDrmRegistry.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "monitorinfo/TextCodec.h"

namespace pb {

namespace {

// Presents the DRM connector folders as the registry's DISPLAY branch, so the same search code can
// run on Linux. LoadTree checks the target, has ListConnectors read each folder's status and EDID,
// sorts the result and writes it into a new tree. The tree is a snapshot: a monitor plugged in
// later shows up after the next Connect. File reads that fail count as empty content, not as
// errors.
const char kDisplayPath[] = "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY";

// One connector folder as read from disk; Model is derived from Edid and serves as the key name
// above Name.
struct Connector {
  std::string Name;
  std::string Model;
  bool Connected = false;
  std::vector<std::uint8_t> Edid;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's text ends in a newline, which has to go before the comparison. The whole word must
// match, since "disconnected" contains "connected" too.
bool ReadsConnected(const std::filesystem::path& statusFile) {
  std::vector<std::uint8_t> bytes = ReadBytes(statusFile);
  std::string status(bytes.begin(), bytes.end());
  while (!status.empty() && (status.back() == '\n' || status.back() == ' ')) status.pop_back();
  return status == "connected";
}

// card<digits>-<something>: a connector, as opposed to the card itself or a render node.
bool IsConnectorName(const std::string& name) {
  if (!name.starts_with("card")) return false;
  // For "card0-DP-1" this finds the dash at 5. "card0" has nothing after its digits (npos), and
  // "card-x" stops at 4, meaning no digits; both are refused.
  size_t dash = name.find_first_not_of("0123456789", 4);
  return dash > 4 && dash != std::string::npos && name[dash] == '-' && dash + 1 < name.size();
}

// Connector directories that carry a monitor, sorted by name; false when root can't be listed.
bool ListConnectors(const std::filesystem::path& root, const std::string& only,
                    std::vector<Connector>& out) {
  std::error_code error;
  std::filesystem::directory_iterator it(root, error), end;
  if (error) return false;
  for (; it != end; it.increment(error)) {
    if (error) return false;
    std::string name = it->path().filename().string();
    // A set `only` must equal the folder name exactly, letter case included.
    if (!IsConnectorName(name) || (!only.empty() && name != only)) continue;
    Connector c{name, "", ReadsConnected(it->path() / "status"), ReadBytes(it->path() / "edid")};
    // A folder with EDID bytes but another status is kept; LoadTree then gives it no Control
    // subkey.
    if (c.Edid.empty() && !c.Connected) continue;
    c.Model = MonitorModelName(c.Edid);
    out.push_back(std::move(c));
  }
  return true;
}

// The name decides between monitors of the same model. The comparison is by character, so
// card0-DP-10 comes before card0-DP-2.
bool ModelThenName(const Connector& a, const Connector& b) {
  std::string ma = AsciiLower(a.Model), mb = AsciiLower(b.Model);
  return ma != mb ? ma < mb : AsciiLower(a.Name) < AsciiLower(b.Name);
}

}  // namespace

std::string MonitorModelName(const std::vector<std::uint8_t>& edid) {
  // Bytes 8 to 11 are read below, so twelve bytes are the least that will do.
  if (edid.size() < 12) return "Default_Monitor";
  // Big-endian, three letters of five bits each with A as 1: bytes 10 AC give 4, 5, 12, which is
  // "DEL".
  unsigned id = (edid[8] << 8) | edid[9];
  std::string name;
  for (int shift : {10, 5, 0}) {
    char letter = static_cast<char>(64 + ((id >> shift) & 0x1F));
    name += letter == '\\' ? '_' : letter;  // a backslash would split the key path
  }
  char code[5];
  // The product code is stored low byte first, so bytes A5 40 print as "40A5".
  std::snprintf(code, sizeof code, "%02X%02X", edid[11], edid[10]);
  return name + code;
}

SysfsDrmRegistry::SysfsDrmRegistry(std::filesystem::path root, std::string computerName,
                                   std::string onlyConnector)
    : root_(std::move(root)),
      computerName_(std::move(computerName)),
      onlyConnector_(std::move(onlyConnector)) {}

std::shared_ptr<const RegistryTree> SysfsDrmRegistry::LoadTree(const std::string& target) {
  // An empty computer name is left out of the comparison, or the bare target "\\" would match it.
  bool local = EqualsIgnoringCase(target, "\\\\127.0.0.1") ||
               EqualsIgnoringCase(target, "\\\\localhost") ||
               (!computerName_.empty() && EqualsIgnoringCase(target, "\\\\" + computerName_));
  std::vector<Connector> connectors;
  if (!local || !ListConnectors(root_, onlyConnector_, connectors)) return nullptr;
  // Directory order is unspecified and AddKey appends, so this sort fixes the enumeration order.
  std::sort(connectors.begin(), connectors.end(), ModelThenName);
  auto tree = std::make_shared<RegistryTree>();
  // Created even when no connector qualifies, so that the DISPLAY key opens and lists nothing
  // instead of failing to open.
  tree->AddKey(kDisplayPath);
  for (const Connector& c : connectors) {
    std::string path = std::string(kDisplayPath) + "\\" + c.Model + "\\" + c.Name;
    tree->AddKey(path).SetValue("HardwareID", MakeMultiStringValue({"MONITOR\\" + c.Model}));
    if (c.Connected) tree->AddKey(path + "\\Control");
    // Present without an EDID as well; the key then opens but has no "EDID" value.
    RegistryTree::Key& parameters = tree->AddKey(path + "\\Device Parameters");
    if (!c.Edid.empty()) parameters.SetValue("EDID", {RegistryType::Binary, c.Edid});
  }
  return tree;
}

}  // namespace pb
