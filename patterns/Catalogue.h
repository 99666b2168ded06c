// The catalogue of tests: titles by family and variant, and the gallery page of a family.
#pragma once
#include <string>

namespace pb {

constexpr int kFirstFamily = 1, kLastFamily = 25, kVariants = 7;

// Whether a touch screen and a multi-touch screen are present; they decide the family-25 titles.
struct DeviceFlags {
  bool TabletPresent = false;
  bool MultiTouchPresent = false;
};

class TestTitles {
 public:
  explicit TestTitles(DeviceFlags flags = {});
  // Title of (family 1..25, variant 0..6); an empty string outside that range.
  const std::string& operator()(int family, int variant) const;

 private:
  std::string titles_[kLastFamily + 1][kVariants];
};

// Gallery page (0..5) of a family: (family - 2) div 4 for families 2..25, page 0 otherwise.
int PageOfFamily(int family);

}  // namespace pb
