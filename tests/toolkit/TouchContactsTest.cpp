// Touch frames: every current contact in touch-down order, an Up reported once, positions in
// hundredths of a pixel.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "toolkit/input/TouchContacts.h"

namespace pb {
namespace {

TouchContact C(std::int64_t finger, ContactState state, int x = 0, int y = 0,
               std::int64_t device = 1) {
  return {device, finger, x, y, state};
}

// The frame as "finger:state" items, D/M/U.
std::string Shape(const TouchFrame& f) {
  std::string s;
  for (const TouchContact& c : f.Contacts)
    s += std::to_string(c.Finger) + (c.State == ContactState::Down ? "D "
                                     : c.State == ContactState::Up ? "U "
                                                                   : "M ");
  return s;
}

TEST(TouchContacts, FramesKeepTouchDownOrderAndReportALiftOnce) {
  TouchContacts t;
  struct Step {
    TouchContact change;
    bool framed;
    std::string shape;
  } steps[] = {
      {C(7, ContactState::Down), true, "7D "},
      {C(3, ContactState::Down), true, "7M 3D "},
      {C(3, ContactState::Move), true, "7M 3M "},
      {C(7, ContactState::Up), true, "7U 3M "},
      {C(9, ContactState::Down), true, "3M 9D "},  // the lifted contact has left
      {C(7, ContactState::Up), false, ""},         // unknown contacts make no frame
      {C(8, ContactState::Move), false, ""},
      {C(3, ContactState::Down), true, "3M 9M "},              // a repeated touch-down is a move
      {C(3, ContactState::Down, 0, 0, 2), true, "3M 9M 3D "},  // same finger, other device
  };
  for (const Step& s : steps) {
    TouchFrame f;
    ASSERT_EQ(t.Change(s.change, f), s.framed) << s.shape;
    if (s.framed) {
      EXPECT_EQ(Shape(f), s.shape);
    }
  }
}

TEST(TouchContacts, StandingContactsKeepTheirLastPosition) {
  TouchContacts t;
  TouchFrame f;
  t.Change(C(1, ContactState::Down, 1000, 2000), f);
  t.Change(C(1, ContactState::Move, 1500, 2500), f);
  t.Change(C(2, ContactState::Down, 300, 400), f);
  ASSERT_EQ(f.Contacts.size(), 2u);
  EXPECT_EQ(f.Contacts[0].X, 1500);
  EXPECT_EQ(f.Contacts[0].Y, 2500);
  EXPECT_EQ(f.Contacts[1].X, 300);
}

TEST(TouchContacts, ContactsOfAVanishedDeviceLeaveWithoutALift) {
  TouchContacts t;
  TouchFrame f;
  t.Change(C(1, ContactState::Down, 0, 0, 5), f);
  t.Change(C(2, ContactState::Down, 0, 0, 6), f);
  t.Prune([](const TouchContact& c) { return c.Device != 5; });
  ASSERT_TRUE(t.Change(C(2, ContactState::Move, 0, 0, 6), f));
  ASSERT_EQ(f.Contacts.size(), 1u);
  EXPECT_EQ(f.Contacts[0].Device, 6);
}

// A contact whose lift never comes would hold the first slot for ever. When one rested 10 s,
// when the system no longer holds one (its device was reset) or when the window lost the
// focus, every contact is dropped; the program gets one empty frame, and the next touch-down
// is the first contact again.
TEST(TouchContacts, LostLiftsDropEveryContactWithOneEmptyFrame) {
  const auto all = [](const TouchContact&) { return true; };
  struct Case {
    const char* name;
    std::function<bool(TouchContacts&, TouchFrame&)> drop;
  } cases[] = {
      {"rested", [&](TouchContacts& t, TouchFrame& f) { return t.DropLost(10001, all, f); }},
      {"not held",
       [](TouchContacts& t, TouchFrame& f) {
         return t.DropLost(
             2000, [](const TouchContact& c) { return c.Finger != 3; }, f);
       }},
      {"focus lost", [](TouchContacts& t, TouchFrame& f) { return t.DropAll(f); }},
  };
  for (const Case& c : cases) {
    TouchContacts t;
    TouchFrame f;
    t.Change(C(7, ContactState::Down), f, 0);
    t.Change(C(3, ContactState::Down), f, 1000);
    t.Change(C(5, ContactState::Down), f, 1500);
    t.Change(C(5, ContactState::Up), f, 1600);
    EXPECT_FALSE(t.DropLost(10000, all, f)) << "none rested longer than 10 s";
    ASSERT_TRUE(c.drop(t, f)) << c.name;
    EXPECT_EQ(Shape(f), "") << c.name;
    ASSERT_TRUE(t.Change(C(9, ContactState::Down), f, 12000));
    EXPECT_EQ(Shape(f), "9D ") << c.name;
    EXPECT_FALSE(t.Change(C(7, ContactState::Up), f, 12001)) << "a late lift is unknown";
    EXPECT_TRUE(t.DropAll(f));
    EXPECT_FALSE(t.DropAll(f)) << "nothing left to drop";
  }
}

TEST(TouchContacts, MovingContactsAndReportedLiftsAreNotLost) {
  TouchContacts t;
  TouchFrame f;
  t.Change(C(1, ContactState::Down), f, 0);
  t.Change(C(2, ContactState::Down), f, 0);
  t.Change(C(1, ContactState::Move), f, 9000);
  t.Change(C(2, ContactState::Up), f, 9500);
  // Finger 2's lift was reported; the system has forgotten it, and that loses nothing.
  EXPECT_FALSE(t.DropLost(
      19000, [](const TouchContact& c) { return c.Finger != 2; }, f));
  ASSERT_TRUE(t.Change(C(1, ContactState::Move), f, 19000));
  EXPECT_EQ(Shape(f), "1M ");
}

TEST(TouchContacts, HundredthsOfAPixel) {
  struct Case {
    float normalised;
    int pixels, hundredths;
  } cases[] = {
      {0.0f, 1920, 0},       {0.5f, 1920, 96000},    {1.0f, 1080, 108000}, {0.25f, 1001, 25025},
      {-0.0005f, 1920, -96}, {1.001f, 1000, 100100}, {1e9f, 1000, 200000}, {-1e9f, 1000, -100000},
      {NAN, 1000, 0},        {INFINITY, 1000, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToHundredths(c.normalised, c.pixels), c.hundredths) << c.normalised;
}

}  // namespace
}  // namespace pb
