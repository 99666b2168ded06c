// Which DRM connector the monitor under test is: by output name, by EDID, else the search.
#include <gtest/gtest.h>

#include "monitorinfo/ConnectorMatch.h"
#include "monitorinfo/EdidDecode.h"
#include "monitorinfo/MonitorInfo.h"
#include "monitorinfo/SysfsDrmRegistry.h"
#include "tests/monitorinfo/DrmTree.h"

namespace pb {
namespace {

using test::DrmTree;
using test::Edid;

// Two connected monitors of different makes, one unplugged, and the card's own folder.
class TwoMonitors : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.Connector("card0-DP-1", "connected", dell);
    tree.Connector("card0-HDMI-A-1", "connected", acer);
    tree.Connector("card0-VGA-1", "disconnected", Edid("OLD", 0x0001, "Unplugged"));
  }
  DrmTree tree;
  std::vector<std::uint8_t> dell = Edid("DEL", 0x40A5, "DELL U2415", 256);
  std::vector<std::uint8_t> acer = Edid("ACR", 0x0512, "Acer XB271");
};

TEST_F(TwoMonitors, EachOutputFindsItsConnector) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> edid;
    MatchRule rule;
    std::string connector;
  };
  // clang-format off
  const Case cases[] = {
      {"DP-1", {}, MatchRule::Name, "card0-DP-1"},             // Wayland: the kernel's names
      {"HDMI-A-1", {}, MatchRule::Name, "card0-HDMI-A-1"},
      {"HDMI-1", acer, MatchRule::Name, "card0-HDMI-A-1"},     // X server: HDMI without A
      {"HDMI1", {}, MatchRule::Name, "card0-HDMI-A-1"},
      {"DP1", dell, MatchRule::Name, "card0-DP-1"},
      {"DisplayPort-0", dell, MatchRule::Edid, "card0-DP-1"},  // other numbering: the EDID
      {"HDMI-1", dell, MatchRule::Edid, "card0-DP-1"},         // a name the EDID contradicts
      {"", acer, MatchRule::Edid, "card0-HDMI-A-1"},
      {"VGA-1", {}, MatchRule::Search, ""},                    // unplugged: not a candidate
      {"screen", {}, MatchRule::Search, ""},
      {"", {}, MatchRule::Search, ""},
      {"DP-2", std::vector<std::uint8_t>(dell.begin(), dell.begin() + 100), MatchRule::Search, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    ConnectorChoice choice = MatchConnector(tree.Root(), {c.name, c.edid});
    EXPECT_EQ(choice.Rule, c.rule) << c.name;
    EXPECT_EQ(choice.Connector, c.connector) << c.name;
  }
}

TEST_F(TwoMonitors, AnEdidOnTwoConnectorsDecidesNothing) {
  tree.Connector("card1-DP-1", "connected", dell);
  EXPECT_EQ(MatchConnector(tree.Root(), {"", dell}).Rule, MatchRule::Search);
  // Two cards with a DP-1 each: the name alone cannot tell them apart either.
  EXPECT_EQ(MatchConnector(tree.Root(), {"DP-1", {}}).Rule, MatchRule::Search);
  EXPECT_EQ(MatchConnector(tree.Root(), {"HDMI-A-1", {}}).Connector, "card0-HDMI-A-1");
}

// The panel's model row names the monitor under test, not the one that sorts last.
TEST_F(TwoMonitors, ThePanelShowsTheChosenMonitorsEdid) {
  auto modelRow = [&](const std::string& connector) {
    SysfsDrmRegistry registry(tree.Root(), "", connector);
    return ReadMonitorInfo("", registry, ".")[0].Value;
  };
  EXPECT_EQ(modelRow(MatchConnector(tree.Root(), {"DP-1", {}}).Connector), "DELL U2415");
  EXPECT_EQ(modelRow(MatchConnector(tree.Root(), {"HDMI-1", {}}).Connector), "Acer XB271");
  EXPECT_EQ(modelRow(""), "DELL U2415") << "the search: DEL40A5 sorts after ACR0512";
}

TEST(ConnectorChoiceText, SaysWhichRuleWasUsed) {
  EXPECT_EQ(DescribeChoice({MatchRule::Name, "card0-DP-1"}, {"DP-1", {}}),
            "connector card0-DP-1, matched by the output name DP-1");
  EXPECT_EQ(DescribeChoice({MatchRule::Edid, "card0-DP-1"}, {"DisplayPort-0", {}}),
            "connector card0-DP-1, matched by the monitor's EDID");
  EXPECT_EQ(DescribeChoice({}, {"screen", {}}),
            "no connector matched the output screen; the last connected monitor found is shown");
}

}  // namespace
}  // namespace pb
