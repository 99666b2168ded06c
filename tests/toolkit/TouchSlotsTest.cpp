// Contact slots of kernel touch devices, read from a sysfs tree made by the test (the event
// nodes it names cannot be opened, so the advertised axes decide).
#include <gtest/gtest.h>

#include <linux/input.h>

#include <filesystem>
#include <fstream>

#include "toolkit/base/System.h"

namespace pb {
namespace {

namespace fs = std::filesystem;

// A sysfs bitmap word list with the given bits set, 64-bit words, most significant first.
std::string Bits(std::initializer_list<int> bits) {
  unsigned long long words[2] = {0, 0};
  for (int b : bits) words[b / 64] |= 1ull << (b % 64);
  char text[64];
  if (words[1]) {
    std::snprintf(text, sizeof text, "%llx %016llx", words[1], words[0]);
  } else {
    std::snprintf(text, sizeof text, "%llx", words[0]);
  }
  return text;
}

class TouchSlots : public ::testing::Test {
 protected:
  fs::path root = fs::temp_directory_path() / ("pb-evdev-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(root); }
  void TearDown() override { fs::remove_all(root); }
  void Device(const std::string& node, const std::string& name, bool direct,
              std::initializer_list<int> axes) {
    fs::path d = root / node / "device";
    fs::create_directories(d / "capabilities");
    std::ofstream(d / "name") << name << "\n";
    std::ofstream(d / "properties") << (direct ? Bits({INPUT_PROP_DIRECT}) : "0") << "\n";
    std::ofstream(d / "capabilities" / "abs") << Bits(axes) << "\n";
  }
  int Slots(const std::string& name) { return TouchContactSlots(name, root, root / "nodev"); }
};

TEST_F(TouchSlots, AdvertisedAxesDecideWhenTheDeviceCannotBeRead) {
  Device("event3", "Panel MT", true,
         {ABS_X, ABS_Y, ABS_MT_SLOT, ABS_MT_POSITION_X, ABS_MT_POSITION_Y});
  Device("event4", "Panel ST", true, {ABS_X, ABS_Y});
  Device("event5", "Touchpad", false, {ABS_X, ABS_Y, ABS_MT_SLOT, ABS_MT_POSITION_X});
  Device("mouse0", "Panel MT", true, {});  // not an event node
  EXPECT_EQ(Slots("Panel MT"), 2);
  EXPECT_EQ(Slots("Panel ST"), 1);
  EXPECT_EQ(Slots("Touchpad"), 2);  // matched by name, whatever it is
  // No name or an unknown one: the direct touch devices decide, the touchpad does not count.
  EXPECT_EQ(Slots(""), 2);
  EXPECT_EQ(Slots("Something else"), 2);
}

TEST_F(TouchSlots, NoDevicesOrDamagedEntriesGiveNone) {
  EXPECT_EQ(Slots(""), 0);
  Device("event1", "Keyboard", false, {});
  fs::create_directories(root / "event2" / "device");  // no files at all
  std::ofstream(root / "event2" / "device" / "properties") << "zz\n";
  EXPECT_EQ(Slots(""), 0);
  EXPECT_EQ(TouchContactSlots("", (root / "missing").string()), 0);
}

}  // namespace
}  // namespace pb
