// The catalogue of tests: titles by family and variant, and the gallery page of a family.
#pragma once
#include <string>

#include "patterns/TestId.h"

namespace pb {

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
  const std::string& operator()(TestId test) const {
    return titles_[test.Family()][test.Variant()];
  }

 private:
  std::string titles_[TestId::kLastFamily + 1][TestId::kVariants];
};

}  // namespace pb
