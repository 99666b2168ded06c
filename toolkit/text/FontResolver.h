// Finds the font file for a face name and weight: fontconfig first, then known font folders.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct _FcConfig;

namespace pb {

struct FontChoice {
  std::string Path;            // empty when no font file exists at all
  int Index = 0;               // face index inside the file
  bool SyntheticBold = false;  // bold asked for but the file is a regular face
};

class FontResolver {
 public:
  using WarnFn = std::function<void(const std::string&)>;

  // configFile empty: the system's fontconfig set-up (FONTCONFIG_FILE is honoured).
  FontResolver(const std::string& configFile, std::vector<std::string> fallbackDirs, WarnFn warn);
  ~FontResolver();
  FontResolver(const FontResolver&) = delete;
  FontResolver& operator=(const FontResolver&) = delete;

  // The file for name in the given weight. A name that no installed font serves falls back to
  // a default face with a warning (once per name); results are remembered.
  FontChoice Resolve(const std::string& name, bool bold);

 private:
  std::optional<FontChoice> MatchFontconfig(const std::string& name, bool bold);
  std::vector<std::string> SubstitutedFamilies(const std::string& name, bool bold) const;
  FontChoice FromFallbackFiles(bool bold);
  const std::vector<std::string>& FallbackFiles();
  void WarnOnce(const std::string& key, const std::string& message);

  _FcConfig* config_ = nullptr;
  std::vector<std::string> fallbackDirs_;
  std::optional<std::vector<std::string>> fallbackFiles_;
  WarnFn warn_;
  std::set<std::string> warned_;
  std::map<std::pair<std::string, bool>, FontChoice> cache_;
  std::vector<std::string> genericFamilies_;
};

}  // namespace pb
