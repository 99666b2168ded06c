// The facts the search and the rows take from this machine: its name and the locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "monitorinfo/ComputerName.h"
#include "monitorinfo/DecimalSeparator.h"

namespace pb {
namespace {

TEST(GetComputerNameText, TheHostNameWhenItFitsFifteenCharacters) {
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  std::string name = host;
  EXPECT_EQ(GetComputerNameText(), name.size() <= 15 ? name : "");
}

// Restores an environment variable however the test ends.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
  }
  ~SavedVariable() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(UserDecimalSeparator, FollowsTheEnvironmentAndFallsBackToAPoint) {
  SavedVariable restore("LC_ALL");
  for (const char* locale : {"C", "C.UTF-8", "POSIX", "xx_NOWHERE.UTF-8"}) {
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(UserDecimalSeparator(), ".") << locale;
  }
}

}  // namespace
}  // namespace pb
