// A test: family 1..25 and variant 0..6, with the stepping order over families 2..25 and the
// gallery page and row each family sits on. Made only from a valid pair.
#pragma once
#include <optional>

namespace pb {

class TestId {
 public:
  static constexpr int kMainTestPicture = 1;  // family 1: no thumbnail, outside the stepping
  static constexpr int kFirstFamily = 1;
  static constexpr int kFirstSteppedFamily = 2;  // the gallery's first row
  static constexpr int kLastSlideShowFamily = 24;
  static constexpr int kTouchSoundFamily = 25;  // touch tests (variants 0-5), speaker test (6)
  static constexpr int kLastFamily = 25;
  static constexpr int kLastVariant = 6, kVariants = 7;
  static constexpr int kPages = 6, kRowsPerPage = 4;

  // (2, 0): the first test of the stepping order.
  constexpr TestId() = default;
  // Throws std::out_of_range unless IsValid: values from outside (a command line) are checked
  // where they come in.
  TestId(int family, int variant);
  static constexpr bool IsValid(int family, int variant) {
    return family >= kFirstFamily && family <= kLastFamily && variant >= 0 &&
           variant <= kLastVariant;
  }

  constexpr int Family() const { return family_; }
  constexpr int Variant() const { return variant_; }
  constexpr bool IsMainTestPicture() const { return family_ == kMainTestPicture; }
  // Families 2..25 have thumbnails and form the stepping order (2,0) .. (25,6).
  constexpr bool IsStepped() const { return family_ >= kFirstSteppedFamily; }
  constexpr bool IsFirstFamily() const { return family_ == kFirstSteppedFamily; }
  constexpr bool IsLastFamily() const { return family_ == kLastFamily; }
  constexpr bool IsFirst() const { return IsFirstFamily() && variant_ == 0; }
  constexpr bool IsLast() const { return IsLastFamily() && variant_ == kLastVariant; }

  // The same family with another variant, or the next or previous family with the same
  // variant; nothing past either end of the order.
  std::optional<TestId> NextVariant() const;
  std::optional<TestId> PreviousVariant() const;
  std::optional<TestId> NextFamily() const;
  std::optional<TestId> PreviousFamily() const;
  TestId WithVariant(int variant) const { return TestId(family_, variant); }
  // The slide show's order: families 1 to 24, seven variants each, then round again.
  TestId NextInSlideShow() const;

  // Gallery page (0..5) and row on it (0..3) of a stepped family; page 0, row 0 for family 1.
  int Page() const { return PageOfFamily(family_); }
  int Row() const { return IsStepped() ? (family_ - kFirstSteppedFamily) % kRowsPerPage : 0; }
  static int PageOfFamily(int family);
  // The family of a row on a page.
  static constexpr int FamilyOnPage(int page, int row) {
    return kFirstSteppedFamily + kRowsPerPage * page + row;
  }

  friend constexpr bool operator==(TestId a, TestId b) = default;

 private:
  int family_ = kFirstSteppedFamily;
  int variant_ = 0;
};

}  // namespace pb
