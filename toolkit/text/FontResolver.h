// Finds the font file for a face name and weight: the system's font list first (with a few
// stand-ins for names it may lack), then known font folders.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/text/SystemFonts.h"

namespace pb {

class FontResolver {
 public:
  using WarnFn = std::function<void(const std::string&)>;

  // configFile: see SystemFonts.
  FontResolver(const std::string& configFile, std::vector<std::string> fallbackDirs, WarnFn warn);
  FontResolver(const FontResolver&) = delete;
  FontResolver& operator=(const FontResolver&) = delete;

  // The file for name in the given weight. A name that no installed font serves falls back to
  // a default face with a warning (once per name); results are remembered.
  FontChoice Resolve(const std::string& name, bool bold);

 private:
  std::optional<FontChoice> MatchInstalled(const std::string& name, bool bold);
  FontChoice FromFallbackFiles(bool bold);
  const std::vector<std::string>& FallbackFiles();
  void WarnOnce(const std::string& key, const std::string& message);

  SystemFonts fonts_;
  std::vector<std::string> fallbackDirs_;
  std::optional<std::vector<std::string>> fallbackFiles_;
  WarnFn warn_;
  std::set<std::string> warned_;
  std::map<std::pair<std::string, bool>, FontChoice> cache_;
};

}  // namespace pb
