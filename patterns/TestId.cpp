// Validity, stepping and gallery places of a test.
#include "patterns/TestId.h"

#include <stdexcept>
#include <string>

namespace pb {

// The constructor checks the pair, and every step builds its result through it, so a step cannot
// yield an invalid test. Single steps change one number and return nullopt at an end; the slide
// show wraps instead.
TestId::TestId(int family, int variant) : family_(family), variant_(variant) {
  if (!IsValid(family, variant))
    throw std::out_of_range("no test " + std::to_string(family) + ", " + std::to_string(variant) +
                            " (families 1 to 25, variants 0 to 6)");
}

std::optional<TestId> TestId::NextVariant() const {
  if (variant_ == kLastVariant) return std::nullopt;
  return TestId(family_, variant_ + 1);
}

std::optional<TestId> TestId::PreviousVariant() const {
  if (variant_ == 0) return std::nullopt;
  return TestId(family_, variant_ - 1);
}

std::optional<TestId> TestId::NextFamily() const {
  if (family_ == kLastFamily) return std::nullopt;
  return TestId(family_ + 1, variant_);
}

std::optional<TestId> TestId::PreviousFamily() const {
  // Family 1 also stops here, though NextFamily does lead from it to 2.
  if (family_ <= kFirstSteppedFamily) return std::nullopt;
  return TestId(family_ - 1, variant_);
}

TestId TestId::NextInSlideShow() const {
  if (variant_ < kLastVariant) return TestId(family_, variant_ + 1);
  // (5, 6) goes to (6, 0); both (24, 6) and (25, 6) go to (1, 0).
  return TestId(family_ < kLastSlideShowFamily ? family_ + 1 : kFirstFamily, 0);
}

int TestId::PageOfFamily(int family) {
  if (family < kFirstSteppedFamily || family > kLastFamily) return 0;
  // Families 2 to 5 give 0, 6 gives 1, and 25 gives 23 / 4 = 5.
  return (family - kFirstSteppedFamily) / kRowsPerPage;
}

}  // namespace pb
