// The monitor's identity for reports: the panel's texts with the week and year of make.
#include <gtest/gtest.h>

#include "monitorinfo/EdidIdentity.h"
#include "tests/monitorinfo/TestEdid.h"

namespace pb {
namespace {

using test::TestEdid;

TEST(EdidIdentity, HoldsThePanelsTextsAndTheWeekAndYear) {
  EdidBuffer edid = TestEdid()
                        .Manufacturer("ABC")
                        .ProductCode(0x40A5)
                        .Set(16, {12, 31})
                        .TextDescriptor(0, 0xFC, "Office 24\n")
                        .TextDescriptor(1, 0xFF, "SN1234")
                        .Buffer();
  EdidIdentity id = IdentityOf(edid);
  EXPECT_TRUE(id.Readable);
  EXPECT_EQ(id.Maker, "ABC");
  EXPECT_EQ(id.ProductCode, "40A5");
  EXPECT_EQ(id.Name, "Office 24");
  EXPECT_EQ(id.SerialNumber, "SN1234");
  EXPECT_EQ(id.Week, 12);
  EXPECT_EQ(id.Year, 2021);
}

// An all-zero block is no EDID at all: nothing is made up from it.
TEST(EdidIdentity, AnEmptyBlockIsNotReadable) {
  EdidIdentity id = IdentityOf(EdidBuffer{});
  EXPECT_FALSE(id.Readable);
  EXPECT_EQ(id.Maker, "");
  EXPECT_EQ(id.Year, 0);
}

}  // namespace
}  // namespace pb
