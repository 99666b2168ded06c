// The DRM connectors of a sysfs tree seen as the registry's monitor records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "monitorinfo/EdidDecode.h"
#include "monitorinfo/EdidSearch.h"
#include "monitorinfo/MonitorInfo.h"
#include "monitorinfo/SysfsDrmRegistry.h"
#include "tests/monitorinfo/DrmTree.h"
#include "tests/monitorinfo/TestEdid.h"

namespace pb {
namespace {

namespace fs = std::filesystem;
using test::DrmTree;
using test::Edid;
using test::TestEdid;

// Ends in a backslash so that a model name can be appended directly; the tests also open it as it
// stands.
const std::string kDisplay = "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\";

// Lists the subkeys of one path and closes the key again. The registry has no current key
// afterwards, so a test must open a key itself before it reads values.
std::vector<std::string> KeyNames(SysfsDrmRegistry& registry, const std::string& path) {
  EXPECT_TRUE(registry.OpenKeyReadOnly(path)) << path;
  std::vector<std::string> names = registry.GetKeyNames();
  registry.CloseKey();
  return names;
}

// The manufacturer ID packs three letters of five bits, each shown as the character 64 + value, so
// an all-zero block gives "@@@". In 0x7000 the first letter is 28, and 64 + 28 is the backslash,
// which would split a registry path; an underscore takes its place.
TEST(MonitorModelName, LettersAndProductCode) {
  EXPECT_EQ(MonitorModelName(Edid("DEL", 0x40A5, "x")), "DEL40A5");
  EXPECT_EQ(MonitorModelName(Edid("GSM", 0x5B08, "x")), "GSM5B08");
  EXPECT_EQ(MonitorModelName(std::vector<std::uint8_t>(128, 0)), "@@@0000");
  EXPECT_EQ(MonitorModelName(TestEdid().Set(8, {0x70, 0x00}).Block()), "_@@0000");  // letter 28
  // The product code occupies bytes 10 and 11, so 11 bytes are one too few to form a name and the
  // default is used.
  EXPECT_EQ(MonitorModelName(std::vector<std::uint8_t>(11, 0xFF)), "Default_Monitor");
}

// The connector state and its EDID act separately. The EDID decides the model key and whether an
// EDID value exists; being connected decides whether the instance has a Control subkey. The
// connector name becomes the instance key.
TEST(SysfsDrmRegistry, ConnectorsBecomeMonitorInstances) {
  DrmTree drm;
  drm.Connector("card0-DP-1", "connected", Edid("DEL", 0x40A5, "Desk"));
  drm.Connector("card0-HDMI-A-1", "disconnected", {});
  drm.Connector("card0-eDP-1", "disconnected", Edid("AUO", 0x123D, "Panel"));
  drm.Connector("card1-VGA-1", "connected", {});
  SysfsDrmRegistry registry(drm.Root(), "host");
  ASSERT_TRUE(registry.Connect("\\\\127.0.0.1"));
  // Ignoring case, "Default_Monitor" sorts before "DEL40A5" because f precedes l. A plain byte
  // comparison would put DEL40A5 first, since capital E is below small e, and would change which
  // monitor the search reads last.
  EXPECT_EQ(
      KeyNames(registry, kDisplay),
      (std::vector<std::string>{"AUO123D", "Default_Monitor", "DEL40A5"}));  // letter case ignored
  EXPECT_EQ(KeyNames(registry, kDisplay + "DEL40A5"), std::vector<std::string>{"card0-DP-1"});
  EXPECT_EQ(KeyNames(registry, kDisplay + "DEL40A5\\card0-DP-1"),
            (std::vector<std::string>{"Control", "Device Parameters"}));
  // No Control key here: the panel still has an EDID but is disconnected, and this is how a stale
  // monitor is told from a live one.
  EXPECT_EQ(KeyNames(registry, kDisplay + "AUO123D\\card0-eDP-1"),
            std::vector<std::string>{"Device Parameters"});
  EXPECT_EQ(KeyNames(registry, kDisplay + "Default_Monitor\\card1-VGA-1"),
            (std::vector<std::string>{"Control", "Device Parameters"}));

  ASSERT_TRUE(registry.OpenKeyReadOnly(kDisplay + "DEL40A5\\card0-DP-1"));
  std::vector<std::string> ids;
  ReadMultiString("HardwareID", ids, registry);
  EXPECT_EQ(ids, std::vector<std::string>{"MONITOR\\DEL40A5"});
  ASSERT_TRUE(registry.OpenKeyReadOnly(kDisplay + "DEL40A5\\card0-DP-1\\Device Parameters"));
  auto edid = registry.QueryValue("EDID");
  ASSERT_TRUE(edid);
  EXPECT_EQ(edid->Type, RegistryType::Binary);
  EXPECT_EQ(edid->Data, Edid("DEL", 0x40A5, "Desk"));
  ASSERT_TRUE(
      registry.OpenKeyReadOnly(kDisplay + "Default_Monitor\\card1-VGA-1\\Device Parameters"));
  // The Device Parameters key opens even without an EDID; only the value is absent.
  EXPECT_FALSE(registry.QueryValue("EDID"));
}

TEST(SysfsDrmRegistry, SearchShowsTheConnectedMonitor) {
  DrmTree drm;
  drm.Connector("card0-DP-1", "connected", Edid("DEL", 0x40A5, "Desk", 256));
  // ZZZ0001 sorts after both connected models, so it would win as the last one read if
  // disconnected monitors counted.
  drm.Connector("card0-eDP-1", "disconnected", Edid("ZZZ", 0x0001, "Stale"));
  drm.Connector("card0-DP-2", "connected", Edid("BNQ", 0x7F30, "Side", 384));
  SysfsDrmRegistry registry(drm.Root(), "host");
  // BNQ7F30 enumerates before DEL40A5, so the DEL monitor is read last.
  EXPECT_EQ(ReadMonitorInfo("", registry, ".")[0].Value, "Desk");
  // The tree changes under the same registry object, so the next search must see the current state
  // and not one kept from the first. The DEL entry keeps its EDID, and only its status rules it
  // out, leaving BNQ.
  drm.Connector("card0-DP-1", "disconnected", Edid("DEL", 0x40A5, "Desk", 256));
  EdidSearchResult result = SearchMonitorEdid(registry, "HOST");
  // Both sides pass through the fixed buffer form, so the 384-byte EDID is compared as the search
  // would hold it.
  EXPECT_EQ(result.Edid, MakeEdidBuffer(Edid("BNQ", 0x7F30, "Side", 384)));
}

// The loopback address, localhost and the given host name in any letter case are accepted; another
// name or an empty one is refused.
TEST(SysfsDrmRegistry, OnlyThisMachineAnswers) {
  DrmTree drm;
  SysfsDrmRegistry registry(drm.Root(), "Host");
  EXPECT_TRUE(registry.Connect("\\\\127.0.0.1"));
  EXPECT_TRUE(registry.Connect("\\\\localhost"));
  EXPECT_TRUE(registry.Connect("\\\\HOST"));
  EXPECT_FALSE(registry.Connect("\\\\other"));
  EXPECT_FALSE(registry.Connect("\\\\"));
  // Accepted again after two refusals, so a refusal does not stick.
  EXPECT_TRUE(registry.Connect("\\\\127.0.0.1"));
  EXPECT_TRUE(registry.KeyExists(kDisplay));  // no monitors: the key is there, empty
  EXPECT_TRUE(KeyNames(registry, kDisplay).empty());
}

TEST(SysfsDrmRegistry, MissingRootIsARefusedConnection) {
  SysfsDrmRegistry registry("/nonexistent/drm", "host");
  EXPECT_FALSE(registry.Connect("\\\\127.0.0.1"));
  // A refused connection ends in the ordinary rows for an unavailable EDID, not in an exception or
  // an empty list.
  EXPECT_EQ(ReadMonitorInfo("", registry, "."), NotAvailableEdidRows());
}

}  // namespace
}  // namespace pb
