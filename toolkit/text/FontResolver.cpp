// Font file lookup: fontconfig with a few known stand-ins, then a search of the font folders.
#include "toolkit/text/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace pb {

namespace {

// Installed faces that stand in for names the desktop rarely has. fontconfig's own rules
// already map Arial to a metric-compatible face; listing it keeps that true on lean set-ups.
struct StandIn {
  const char* Name;
  const char* Family;
};
constexpr StandIn kStandIns[] = {
    {"arial", "Liberation Sans"}, {"tahoma", "DejaVu Sans"}, {"verdana", "DejaVu Sans"}};

// A family that no font is ever called, to learn which families fontconfig adds by default.
constexpr const char* kNoSuchFamily = "no family is called this";

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

const char* StandInFor(const std::string& name) {
  std::string lower = Lower(name);
  for (const StandIn& s : kStandIns)
    if (lower == s.Name) return s.Family;
  return nullptr;
}

std::vector<std::string> Families(FcPattern* p) {
  std::vector<std::string> out;
  FcChar8* s = nullptr;
  for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &s) == FcResultMatch; ++i)
    out.push_back(Lower(reinterpret_cast<const char*>(s)));
  return out;
}

std::size_t IndexOf(const std::vector<std::string>& list, const std::string& item) {
  return std::size_t(std::find(list.begin(), list.end(), item) - list.begin());
}

// Preferred files when fontconfig cannot help, best first.
const char* const kRegularFiles[] = {"LiberationSans-Regular.ttf", "DejaVuSans.ttf"};
const char* const kBoldFiles[] = {"LiberationSans-Bold.ttf", "DejaVuSans-Bold.ttf"};

bool IsFontFile(const std::filesystem::path& p) {
  std::string ext = Lower(p.extension().string());
  return ext == ".ttf" || ext == ".otf";
}

}  // namespace

FontResolver::FontResolver(const std::string& configFile, std::vector<std::string> fallbackDirs,
                           WarnFn warn)
    : fallbackDirs_(std::move(fallbackDirs)), warn_(std::move(warn)) {
  if (configFile.empty()) {
    config_ = FcInitLoadConfigAndFonts();
  } else {
    config_ = FcConfigCreate();
    if (config_ && (!FcConfigParseAndLoad(config_, (const FcChar8*)configFile.c_str(), FcTrue) ||
                    !FcConfigBuildFonts(config_))) {
      FcConfigDestroy(config_);
      config_ = nullptr;
    }
  }
  if (!config_) {
    WarnOnce("config", "no usable font configuration; searching the font folders instead");
    return;
  }
  genericFamilies_ = SubstitutedFamilies(kNoSuchFamily, false);
  if (!genericFamilies_.empty()) genericFamilies_.erase(genericFamilies_.begin());
}

FontResolver::~FontResolver() {
  if (config_) FcConfigDestroy(config_);
}

FontChoice FontResolver::Resolve(const std::string& name, bool bold) {
  auto key = std::make_pair(name, bold);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::optional<FontChoice> match = MatchFontconfig(name, bold);
  FontChoice choice = match ? *match : FromFallbackFiles(bold);
  cache_[key] = choice;
  return choice;
}

namespace {

// A request for the families in that weight, with fontconfig's substitutions applied.
FcPattern* Request(const std::vector<const char*>& families, bool bold, FcConfig* config) {
  FcPattern* p = FcPatternCreate();
  for (const char* family : families) FcPatternAddString(p, FC_FAMILY, (const FcChar8*)family);
  FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  return p;
}

// The file of a matched font; Path stays empty when the match names no file.
FontChoice ChoiceOf(FcPattern* match, bool bold) {
  FontChoice choice;
  FcChar8* file = nullptr;
  int index = 0, weight = FC_WEIGHT_REGULAR;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    choice.Path = reinterpret_cast<const char*>(file);
  if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) choice.Index = index;
  if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch)
    choice.SyntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
  return choice;
}

std::string FamilyOf(FcPattern* match) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch) return "?";
  return reinterpret_cast<const char*>(family);
}

}  // namespace

std::vector<std::string> FontResolver::SubstitutedFamilies(const std::string& name,
                                                           bool bold) const {
  FcPattern* p = Request({name.c_str()}, bold, config_);
  std::vector<std::string> out = Families(p);
  FcPatternDestroy(p);
  return out;
}

std::optional<FontChoice> FontResolver::MatchFontconfig(const std::string& name, bool bold) {
  if (!config_) return std::nullopt;
  std::vector<const char*> families = {name.c_str()};
  if (const char* standIn = StandInFor(name)) families.push_back(standIn);
  FcPattern* p = Request(families, bold, config_);
  const std::vector<std::string> asked = Families(p);
  FcResult result = FcResultNoMatch;
  FcPattern* m = FcFontMatch(config_, p, &result);
  FcPatternDestroy(p);
  if (!m) return std::nullopt;
  const FontChoice choice = ChoiceOf(m, bold);
  const std::vector<std::string> got = Families(m);
  const std::string family = FamilyOf(m);
  FcPatternDestroy(m);
  if (choice.Path.empty()) return std::nullopt;
  // The match serves the name when its family comes before the default families that
  // fontconfig appends to every request; otherwise it is only the default face.
  const std::size_t generic =
      genericFamilies_.empty() ? asked.size() : IndexOf(asked, genericFamilies_[0]);
  if (std::none_of(got.begin(), got.end(),
                   [&](const std::string& f) { return IndexOf(asked, f) < generic; }))
    WarnOnce("name:" + Lower(name),
             "font \"" + name + "\" not found; using \"" + family + "\" instead");
  return choice;
}

const std::vector<std::string>& FontResolver::FallbackFiles() {
  namespace fs = std::filesystem;
  if (fallbackFiles_) return *fallbackFiles_;
  std::vector<std::string> files;
  for (const std::string& dir : fallbackDirs_) {
    std::error_code ec;
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (IsFontFile(it->path())) files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  return *(fallbackFiles_ = std::move(files));
}

FontChoice FontResolver::FromFallbackFiles(bool bold) {
  const std::vector<std::string>& files = FallbackFiles();
  auto find = [&](const char* fileName) -> std::string {
    for (const std::string& f : files)
      if (std::filesystem::path(f).filename() == fileName) return f;
    return {};
  };
  FontChoice choice;
  if (bold)
    for (const char* f : kBoldFiles)
      if (choice.Path.empty()) choice.Path = find(f);
  if (choice.Path.empty()) {
    choice.SyntheticBold = bold;
    for (const char* f : kRegularFiles)
      if (choice.Path.empty()) choice.Path = find(f);
  }
  if (choice.Path.empty() && !files.empty()) choice.Path = files.front();
  if (choice.Path.empty())
    WarnOnce("nofiles", "no font files found; text is not drawn");
  else
    WarnOnce("file:" + choice.Path, "fontconfig offers no fonts; using " + choice.Path);
  return choice;
}

void FontResolver::WarnOnce(const std::string& key, const std::string& message) {
  if (!warned_.insert(key).second) return;
  if (warn_) warn_(message);
}

}  // namespace pb
