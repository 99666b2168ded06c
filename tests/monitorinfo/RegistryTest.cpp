// The shared value reads and the recorded registry that tests of the search stand on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "monitorinfo/RegistryError.h"
#include "tests/support/RecordedRegistry.h"

namespace pb {
namespace {

// A connection whose current key is [K] of the given value lines.
RecordedRegistry OpenRecorded(const std::string& values) {
  // The text holds one key with no newline after its last line, so the cases also cover a
  // recording that ends mid-line.
  RecordedRegistry registry = RecordedRegistry::FromText("[K]\n" + values);
  // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
  // returning void and this one returns the registry.
  EXPECT_TRUE(registry.Connect("\\\\127.0.0.1"));
  EXPECT_TRUE(registry.OpenKeyReadOnly("K"));
  return registry;
}

// The hex(7) cases spell the stored bytes out as little-endian UTF-16, so 41 00 is "A" and 3d d8
// 00 de is the pair D83D DE00, U+1F600. An empty string ends the list, which is why nothing after
// "first ||" is returned. A value of another type, or a missing one, gives an empty list and no
// exception, unlike the string and number types in ReadBinaryData.
TEST(ReadMultiString, StringsInStoredOrder) {
  struct Case {
    const char* value;
    std::vector<std::string> strings;
  };
  // clang-format off
  const Case cases[] = {
      {"V = multi_sz: MONITOR\\DEL40A5 | Other", {"MONITOR\\DEL40A5", "Other"}},
      {"V = multi_sz: one", {"one"}},
      {"V = multi_sz:", {}},
      {"V = multi_sz: first || after an empty string", {"first"}},
      {"V = multi_sz: Mönitor 監視", {"Mönitor 監視"}},
      {"V = hex(7): 41 00 42 00", {"AB"}},                  // last string without terminator
      {"V = hex(7): 41 00 00 00 42 00", {"A", "B"}},
      {"V = hex(7): 41 00 42", {"A"}},                      // a dangling half unit is dropped
      {"V = hex(7): 3d d8 00 de 00 00", {"\U0001F600"}},   // a surrogate pair
      {"V = hex(7): 00 d8 41 00 00 00", {"\uFFFDA"}},      // an unpaired surrogate
      {"V = sz: MONITOR", {}},
      {"V = hex: 41 00 00 00", {}},
      {"Other = multi_sz: x", {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The value is stored as "V" but read as "v", so each case also relies on value names matching
    // in any letter case.
    RecordedRegistry registry = OpenRecorded(c.value);
    // The stale entry shows that the list is replaced and not appended to, also in the cases that
    // expect it empty.
    std::vector<std::string> list = {"left over"};
    ReadMultiString("v", list, registry);
    EXPECT_EQ(list, c.strings) << c.value;
  }
}

TEST(ReadMultiString, NoCurrentKeyReadsNothing) {
  RecordedRegistry registry = OpenRecorded("V = multi_sz: x");
  // Closing the key keeps the connection but leaves no current key, so the stored value V is out
  // of reach and the list must still be cleared.
  registry.CloseKey();
  std::vector<std::string> list = {"left over"};
  ReadMultiString("V", list, registry);
  EXPECT_TRUE(list.empty());
}

// The buffer is filled with 0xEE beforehand, and a trailing 0xEE in `start` marks the first byte
// that must stay untouched. With "01 02 03" three bytes are copied and buffer[3] is still 0xEE. An
// empty or missing value copies nothing and returns 0.
TEST(ReadBinaryData, CopiesToTheStartOfTheBuffer) {
  struct Case {
    const char* value;
    std::size_t copied;
    std::vector<std::uint8_t> start;
  };
  // clang-format off
  const Case cases[] = {
      {"E = hex: 01 02 03", 3, {1, 2, 3, 0xEE}},
      {"E = hex(7): 41 00", 2, {0x41, 0, 0xEE}},      // other types are copied as they are
      {"E = hex(11): 01 02 03 04 05 06 07 08", 8, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"E = hex:", 0, {0xEE}},
      {"Other = hex: 01", 0, {0xEE}},
  };
  // clang-format on
  for (const Case& c : cases) {
    RecordedRegistry registry = OpenRecorded(c.value);
    std::vector<std::uint8_t> buffer(16, 0xEE);
    EXPECT_EQ(ReadBinaryData("e", buffer, registry), c.copied) << c.value;
    // Compares only as many bytes as `start` lists, so no list may be longer than the 16-byte
    // buffer.
    EXPECT_TRUE(std::equal(c.start.begin(), c.start.end(), buffer.begin())) << c.value;
  }
}

TEST(ReadBinaryData, LongerValueGivesItsFirstBytes) {
  std::string hex;
  // Each byte is one decimal digit written twice: k = 13 adds " 33", which is 0x33 or 3 * 0x11,
  // the form the check below computes.
  for (int k = 0; k < 300; ++k) hex += " " + std::to_string(k % 10) + std::to_string(k % 10);
  RecordedRegistry registry = OpenRecorded("EDID = hex:" + hex);
  std::vector<std::uint8_t> buffer(257, 0xEE);
  // The result is the number of bytes copied, 257, and not the stored size of 300; a longer value
  // is cut to the buffer without an error.
  EXPECT_EQ(ReadBinaryData("EDID", buffer, registry), 257u);
  for (int k = 0; k < 257; ++k) ASSERT_EQ(buffer[k], (k % 10) * 0x11) << k;
}

// Binary reads accept raw hex types but raise for sz, expand_sz and dword, even where the text
// looks like hex digits, as "00ff" does.
TEST(ReadBinaryData, StringAndNumberTypesRaise) {
  for (const char* value : {"EDID = sz: 00ff", "EDID = expand_sz: x", "EDID = dword: 7"}) {
    RecordedRegistry registry = OpenRecorded(value);
    std::vector<std::uint8_t> buffer(8, 0xEE);
    try {
      ReadBinaryData("EDID", buffer, registry);
      // Reached only if nothing was thrown. ADD_FAILURE records the failure and carries on, so the
      // remaining types are still tried.
      ADD_FAILURE() << value << " did not raise";
    } catch (const RegistryError& e) {
      EXPECT_STREQ(e.what(), "Invalid data type for 'EDID'");
    }
    // The type has to be checked before anything is copied, so a raised error leaves the caller's
    // buffer as it was.
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(8, 0xEE)) << value;
  }
}

// Root\Zed has no header of its own and exists only through its children. The headers [Root\Zed\1]
// and [ROOT\zed\2] merge into one key that keeps the spelling seen first, "Zed", and its place
// before ALPHA, so the order is not alphabetical.
TEST(RecordedRegistry, KeysEnumerateInOrderOfAppearanceAndMatchAnyCase) {
  RecordedRegistry registry = RecordedRegistry::FromText(
      "# models\n[Root\\Zed\\1]\n[root\\ALPHA]\n\n[ROOT\\zed\\2]\nN = dword: 0x10\n");
  ASSERT_TRUE(registry.Connect("\\\\PC"));
  // A trailing backslash is accepted and names the same key as "root"; the search paths may end in
  // one.
  ASSERT_TRUE(registry.OpenKeyReadOnly("root\\"));
  EXPECT_EQ(registry.GetKeyNames(), (std::vector<std::string>{"Zed", "ALPHA"}));
  ASSERT_TRUE(registry.OpenKeyReadOnly("Root\\ZED"));
  EXPECT_EQ(registry.GetKeyNames(), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(registry.KeyExists("root\\zed\\2"));
  EXPECT_FALSE(registry.KeyExists("root\\zed\\3"));
  EXPECT_FALSE(registry.OpenKeyReadOnly("root\\zed\\3"));
  EXPECT_TRUE(registry.GetKeyNames().empty());  // a failed open leaves no current key
  // Needed again because the failed open above dropped the current key, and values are looked up
  // in that key.
  ASSERT_TRUE(registry.OpenKeyReadOnly("root\\zed\\2"));
  auto value = registry.QueryValue("n");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Type, 4u);
  // A dword is held as four little-endian bytes, so 0x10 becomes 10 00 00 00.
  EXPECT_EQ(value->Data, (std::vector<std::uint8_t>{0x10, 0, 0, 0}));
}

TEST(RecordedRegistry, RefusedConnectionServesNothing) {
  RecordedRegistry registry = RecordedRegistry::FromText("refuse connections\n[A]\n");
  EXPECT_FALSE(registry.Connect("\\\\127.0.0.1"));
  EXPECT_FALSE(registry.OpenKeyReadOnly("A"));
  EXPECT_FALSE(registry.KeyExists("A"));
  // The target is recorded even though the connection was refused, so tests can check which
  // machines were tried.
  EXPECT_EQ(registry.ConnectTargets, (std::vector<std::string>{"\\\\127.0.0.1"}));
}

TEST(RecordedRegistry, FileValuesAreRelativeToTheRecording) {
  auto dir = std::filesystem::temp_directory_path() / "pixbrook-recorded-test";
  std::filesystem::create_directories(dir / "edid");
  // The explicit length of 3 is needed because the data begins with a zero byte, which would end a
  // C string at once. The temporary stream closes at the end of the statement, so the bytes are on
  // disk before the recording is loaded.
  std::ofstream(dir / "edid" / "a.bin", std::ios::binary).write("\x00\xFF\x10", 3);
  std::ofstream(dir / "registry.txt") << "[K]\nEDID = file: edid/a.bin\n";
  // The relative path edid/a.bin is resolved against the directory of registry.txt, not the
  // working directory of the test run.
  RecordedRegistry registry = RecordedRegistry::FromFile(dir / "registry.txt");
  ASSERT_TRUE(registry.Connect("\\\\127.0.0.1"));
  ASSERT_TRUE(registry.OpenKeyReadOnly("K"));
  EXPECT_EQ(registry.QueryValue("EDID")->Data, (std::vector<std::uint8_t>{0x00, 0xFF, 0x10}));
  std::filesystem::remove_all(dir);
}

TEST(RecordedRegistry, MalformedLinesNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  // clang-format off
  const Case cases[] = {
      {"V = hex: 00", "recorded registry, line 1: a value before any [key]"},
      {"[K]\nnonsense", "recorded registry, line 2: expected [key] or NAME = type: data"},
      {"[K]\n\nV = hex: 0g", "recorded registry, line 3: bad value"},
      {"[K]\nV = hex: 100", "recorded registry, line 2: bad value"},
      {"[K]\nV = dword: 4294967296", "recorded registry, line 2: bad value"},
      {"[K]\nV = dword: -1", "recorded registry, line 2: bad value"},
      {"[K]\nV = qword: 1", "recorded registry, line 2: bad value"},
      {"[K]\nV = file: no/such/file", "recorded registry, line 2: bad value"},
  };
  // clang-format on
  for (const Case& c : cases) {
    try {
      // Parsing is eager: a bad line, or a file that cannot be read, raises here and not at a
      // later Connect or QueryValue.
      RecordedRegistry::FromText(c.text);
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const RegistryError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace pb
