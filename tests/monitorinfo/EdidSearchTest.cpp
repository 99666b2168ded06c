// The search for the attached monitor's EDID over recorded registries.
#include <gtest/gtest.h>

#include <cstdio>

#include "monitorinfo/EdidDecode.h"
#include "monitorinfo/EdidSearch.h"
#include "monitorinfo/MonitorInfo.h"
#include "monitorinfo/RegistryError.h"
#include "tests/monitorinfo/TestEdid.h"
#include "tests/support/RecordedRegistry.h"

namespace pb {
namespace {

using test::TestEdid;

// Replays registry recordings written as text and checks whose EDID the search ends up with.
// Instance(), Monitor() and Named() build a recording; Search() or ModelShown() runs the lookup on
// a RecordedRegistry made from it, which also counts releases and lists the connection targets.
// The search takes the monitors in recorded order and copies the EDID of each attached one into
// the same buffer, so the last value decides and bytes of an earlier one can remain behind it.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  char pair[4];
  for (std::uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, " %02x", b);
    text += pair;
  }
  return text;
}

// One monitor instance: its hardware IDs, whether it is attached now, and its EDID value line
// (empty: no value; "-": no Device Parameters key at all).
std::string Instance(const std::string& model, const std::string& instance,
                     const std::string& hardwareIds, bool attached, const std::string& edid) {
  std::string key = "[SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\" + model + "\\" + instance;
  std::string text = key + "]\nHardwareID = " + hardwareIds + "\n";
  // The Control subkey is what marks an instance as attached.
  if (attached) text += key + "\\Control]\n";
  if (edid != "-") text += key + "\\Device Parameters]\n";
  // A value belongs to the key header above it, so this line must come right after Device
  // Parameters.
  if (!edid.empty() && edid != "-") text += "EDID = " + edid + "\n";
  return text;
}

std::string Monitor(const std::string& model, const std::string& instance, bool attached,
                    const std::vector<std::uint8_t>& edid) {
  return Instance(model, instance, "multi_sz: MONITOR\\" + model, attached, "hex:" + Hex(edid));
}

std::vector<std::uint8_t> Named(const std::string& name, std::size_t size = 128) {
  std::vector<std::uint8_t> block = TestEdid().TextDescriptor(0, 0xFC, name).Block();
  // Bytes past the base block hold their own index modulo 256, so a test can tell which value a
  // byte came from.
  for (std::size_t k = 128; k < size; ++k) block.push_back(std::uint8_t(k));
  return block;
}

EdidSearchResult Search(const std::string& recording, const std::string& computer = "") {
  RecordedRegistry registry = RecordedRegistry::FromText(recording);
  EdidSearchResult result = SearchMonitorEdid(registry, computer);
  // A search must release its connection exactly once, whether or not it found a monitor.
  EXPECT_EQ(registry.Releases, 1);
  return result;
}

std::string ModelShown(const std::string& recording) {
  RecordedRegistry registry = RecordedRegistry::FromText(recording);
  // Row 0 is Model type, so the name in a block tells which monitor was picked.
  return ReadMonitorInfo("", registry, ".")[0].Value;
}

TEST(ConnectionTarget, LoopbackForTheLocalNames) {
  EXPECT_EQ(ConnectionTarget(""), "\\\\127.0.0.1");
  EXPECT_EQ(ConnectionTarget("."), "\\\\127.0.0.1");
  EXPECT_EQ(ConnectionTarget("PC-7"), "\\\\PC-7");
  EXPECT_EQ(ConnectionTarget(".."), "\\\\..");
}

TEST(SearchMonitorEdid, ConnectsToTheTarget) {
  for (auto [name, target] :
       {std::pair{"", "\\\\127.0.0.1"}, {".", "\\\\127.0.0.1"}, {"OFFICE", "\\\\OFFICE"}}) {
    RecordedRegistry registry = RecordedRegistry::FromText("");
    SearchMonitorEdid(registry, name);
    // Compares the full list, so a second connection attempt would fail the test as well.
    EXPECT_EQ(registry.ConnectTargets, std::vector<std::string>{target}) << name;
  }
}

// An instance counts when it has a Control subkey and one of its hardware IDs contains monitor in
// any case. A bar separates the strings of a multi_sz, so MON | ITOR is two IDs and neither
// matches, and the empty string between two bars ends the list before MONITOR. Where nothing
// qualifies, the buffer stays zero and the name reads N/A.
TEST(SearchMonitorEdid, WhichMonitorIsShown) {
  struct Case {
    const char* what;
    std::string recording;
    const char* shown;
  };
  // clang-format off
  const Case cases[] = {
      {"one attached monitor", Monitor("DELA0A5", "1&a", true, Named("Only")), "Only"},
      {"two attached: the last in enumeration order, not in name order",
       Monitor("ZZZ0001", "1", true, Named("Zed")) + Monitor("AAA0001", "1", true, Named("Alpha")),
       "Alpha"},
      {"two instances of one model: the later",
       Monitor("DEL0001", "b", true, Named("First")) + Monitor("DEL0001", "a", true, Named("Second")),
       "Second"},
      {"a monitor attached once, not now, is ignored even with an EDID",
       Monitor("AAA0001", "1", true, Named("Attached")) + Monitor("BBB0001", "1", false, Named("Gone")),
       "Attached"},
      {"an attached instance without an EDID value leaves the buffer",
       Monitor("AAA0001", "1", true, Named("Kept")) + Instance("BBB0001", "1", "multi_sz: MONITOR\\BBB0001", true, ""),
       "Kept"},
      {"an attached instance without Device Parameters leaves the buffer",
       Monitor("AAA0001", "1", true, Named("Kept")) + Instance("BBB0001", "1", "multi_sz: MONITOR\\BBB0001", true, "-"),
       "Kept"},
      {"'Monitor' in any case qualifies",
       Instance("AAA0001", "1", "multi_sz: Display\\X | mOnItOr\\AAA0001", true, "hex:" + Hex(Named("Mixed"))),
       "Mixed"},
      {"a monitor ID broken across two hardware IDs does not",
       Instance("AAA0001", "1", "multi_sz: MON | ITOR", true, "hex:" + Hex(Named("Split"))), "N/A"},
      {"hardware IDs after an empty string are not read",
       Instance("AAA0001", "1", "multi_sz: Display || MONITOR", true, "hex:" + Hex(Named("Hidden"))), "N/A"},
      {"hardware IDs of a plain string type are not read",
       Instance("AAA0001", "1", "sz: MONITOR\\AAA0001", true, "hex:" + Hex(Named("Plain"))), "N/A"},
      {"no hardware IDs", Instance("AAA0001", "1", "dword: 1", true, "hex:" + Hex(Named("None"))), "N/A"},
      {"an EDID of 257 bytes", Monitor("AAA0001", "1", true, Named("Exact", 257)), "Exact"},
      {"an EDID of 384 bytes (two extensions) is read too",
       Monitor("AAA0001", "1", true, Named("Long", 384)), "Long"},
      {"no DISPLAY key", "[SYSTEM\\CurrentControlSet\\Enum\\PCI\\X]\n", "N/A"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(ModelShown(c.recording), c.shown) << c.what;
}

TEST(SearchMonitorEdid, ShorterLaterValueKeepsTheEarlierBytesBeyondIt) {
  // 256 bytes, then 128: the second value overwrites bytes 0 to 127 only, and bytes 128 to 255
  // stay from the first.
  std::vector<std::uint8_t> earlier = Named("Earlier", 256), later = Named("Later");
  EdidSearchResult result =
      Search(Monitor("AAA0001", "1", true, earlier) + Monitor("BBB0001", "1", true, later));
  ASSERT_TRUE(result.Connected);
  for (int k = 0; k < 128; ++k) ASSERT_EQ(result.Edid[k], later[k]) << k;
  for (int k = 128; k < 256; ++k) ASSERT_EQ(result.Edid[k], earlier[k]) << k;
  // Neither value reaches byte 256, so it keeps the zero the buffer starts with.
  EXPECT_EQ(result.Edid[256], 0);
}

TEST(SearchMonitorEdid, LongValueFillsTheWholeBuffer) {
  std::vector<std::uint8_t> edid = Named("Long", 384);
  EdidSearchResult result = Search(Monitor("AAA0001", "1", true, edid));
  // std::equal reads as many bytes from edid as the buffer holds, so the value must be at least
  // that long; bytes beyond the buffer are dropped.
  EXPECT_TRUE(std::equal(result.Edid.begin(), result.Edid.end(), edid.begin()));
}

// Finding nothing is not a failure: the search still reports a connection, and the rows are those
// of a zero block, with a date of 01 / 1990 and Analog input. A refused connection gives N/A in
// every row instead.
TEST(SearchMonitorEdid, NothingFoundDecodesTheAllZeroBlock) {
  // clang-format off
  const std::string recordings[] = {
      "",
      "[SYSTEM\\CurrentControlSet\\Enum\\DISPLAY]\n",
      Instance("AAA0001", "1", "multi_sz: Display\\Generic", true, "hex:" + Hex(Named("Not"))),
      Monitor("AAA0001", "1", false, Named("Gone")),
  };
  // clang-format on
  for (const std::string& recording : recordings) {
    EdidSearchResult result = Search(recording);
    EXPECT_TRUE(result.Connected);
    EXPECT_EQ(result.Edid, EdidBuffer{}) << recording;
    RecordedRegistry registry = RecordedRegistry::FromText(recording);
    EXPECT_EQ(ReadMonitorInfo(".", registry, "."), DecodeEdidRows(EdidBuffer{}, "."));
  }
}

TEST(SearchMonitorEdid, RefusedConnectionGivesNotAvailableRows) {
  RecordedRegistry registry = RecordedRegistry::FromText(
      "refuse connections\n" + Monitor("AAA0001", "1", true, Named("Unseen")));
  EXPECT_FALSE(SearchMonitorEdid(registry, "").Connected);
  EXPECT_EQ(ReadMonitorInfo("", registry, "."), NotAvailableEdidRows());
  // One release for each of the two calls above, although neither connected.
  EXPECT_EQ(registry.Releases, 2);
}

TEST(SearchMonitorEdid, StringOrNumberEdidRaisesAndReleases) {
  for (const char* edid : {"sz: 00ffffffffffff00", "expand_sz: x", "dword: 1"}) {
    // The first monitor has a good EDID, yet the wrong type on the second still raises instead of
    // leaving the first one's bytes as the answer.
    RecordedRegistry registry = RecordedRegistry::FromText(
        Monitor("AAA0001", "1", true, Named("Before")) +
        Instance("BBB0001", "1", "multi_sz: MONITOR\\BBB0001", true, edid));
    try {
      ReadMonitorInfo("", registry, ".");
      ADD_FAILURE() << edid << " did not raise";
    } catch (const RegistryError& e) {
      EXPECT_STREQ(e.what(), "Invalid data type for 'EDID'");
    }
    // The connection is released once even though the error leaves the search early. The recording
    // does hold keys under SYSTEM, so failing to open it shows that the connection is gone.
    EXPECT_EQ(registry.Releases, 1) << edid;
    EXPECT_FALSE(registry.OpenKeyReadOnly("SYSTEM")) << "still connected after " << edid;
  }
}

}  // namespace
}  // namespace pb
