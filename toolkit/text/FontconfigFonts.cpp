// The installed fonts as fontconfig knows them (POSIX systems).
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "toolkit/text/SystemFonts.h"

namespace pb {

namespace {

// A family that no font is ever called, to learn which families fontconfig adds by default.
constexpr const char* kNoSuchFamily = "no family is called this";

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Reads the family names in the pattern's order, which is their order of preference in a request.
// They are copied because the strings belong to the pattern, and lowered so that IndexOf can
// compare them regardless of case.
std::vector<std::string> Families(FcPattern* p) {
  std::vector<std::string> out;
  FcChar8* s = nullptr;
  for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &s) == FcResultMatch; ++i)
    out.push_back(Lower(reinterpret_cast<const char*>(s)));
  return out;
}

// An absent item gives list.size(), which ranks it behind every entry.
std::size_t IndexOf(const std::vector<std::string>& list, const std::string& item) {
  return std::size_t(std::find(list.begin(), list.end(), item) - list.begin());
}

// A request for the families in that weight, with fontconfig's substitutions applied.
FcPattern* Request(const std::vector<std::string>& families, bool bold, FcConfig* config) {
  // The caller owns the pattern and must destroy it.
  FcPattern* p = FcPatternCreate();
  for (const std::string& family : families)
    FcPatternAddString(p, FC_FAMILY, (const FcChar8*)family.c_str());
  FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
  // The configuration's rules have to run before the defaults fill in whatever is still unset, and
  // FcFontMatch expects both steps done.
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
  // A regular face found for a bold request is marked for emboldening; one of demibold weight or
  // more passes as bold.
  if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch)
    choice.SyntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
  return choice;
}

// The result must not be empty, since an empty DefaultFamily tells the caller that the name was
// served.
std::string FamilyOf(FcPattern* match) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch) return "?";
  return reinterpret_cast<const char*>(family);
}

FcConfig* LoadConfig(const std::string& configFile) {
  if (configFile.empty()) return FcInitLoadConfigAndFonts();
  FcConfig* config = FcConfigCreate();
  if (config && (!FcConfigParseAndLoad(config, (const FcChar8*)configFile.c_str(), FcTrue) ||
                 !FcConfigBuildFonts(config))) {
    // A half-loaded configuration is released here, and the null result makes Usable false.
    FcConfigDestroy(config);
    config = nullptr;
  }
  return config;
}

}  // namespace

struct SystemFonts::Impl {
  FcConfig* Config = nullptr;
  // Lowered names in the order fontconfig appends them; Match uses the first as its dividing line.
  std::vector<std::string> GenericFamilies;
};

SystemFonts::SystemFonts(const std::string& configFile) : impl_(std::make_unique<Impl>()) {
  impl_->Config = LoadConfig(configFile);
  if (!impl_->Config) return;
  FcPattern* p = Request({kNoSuchFamily}, false, impl_->Config);
  impl_->GenericFamilies = Families(p);
  FcPatternDestroy(p);
  // Drops the leading entry, the made-up name itself, to leave the families added by the
  // configuration.
  if (!impl_->GenericFamilies.empty()) impl_->GenericFamilies.erase(impl_->GenericFamilies.begin());
}

SystemFonts::~SystemFonts() {
  if (impl_->Config) FcConfigDestroy(impl_->Config);
}

bool SystemFonts::Usable() const { return impl_->Config != nullptr; }

std::optional<SystemFontMatch> SystemFonts::Match(const std::vector<std::string>& families,
                                                  bool bold) {
  if (!impl_->Config) return std::nullopt;
  FcPattern* p = Request(families, bold, impl_->Config);
  // Taken after substitution, so it holds the requested names followed by those fontconfig added,
  // and before the pattern is destroyed.
  const std::vector<std::string> asked = Families(p);
  FcResult result = FcResultNoMatch;
  FcPattern* m = FcFontMatch(impl_->Config, p, &result);
  FcPatternDestroy(p);
  if (!m) return std::nullopt;
  SystemFontMatch match{ChoiceOf(m, bold), {}};
  // A font can carry several family names, and any one of them may be the name that was asked for.
  const std::vector<std::string> got = Families(m);
  const std::string family = FamilyOf(m);
  FcPatternDestroy(m);
  if (match.Choice.Path.empty()) return std::nullopt;
  // The match serves the name when its family comes before the default families that
  // fontconfig appends to every request; otherwise it is only the default face.
  const std::vector<std::string>& generic = impl_->GenericFamilies;
  // With asked as arial, liberation sans, sans and generic[0] as sans, firstGeneric is 2.
  // Liberation Sans at 1 serves the name; a family not listed gets 3 and counts as the default.
  // Without generic families, any listed family serves.
  const std::size_t firstGeneric = generic.empty() ? asked.size() : IndexOf(asked, generic[0]);
  if (std::none_of(got.begin(), got.end(),
                   [&](const std::string& f) { return IndexOf(asked, f) < firstGeneric; }))
    match.DefaultFamily = family;
  return match;
}

// The folders FontEngine's options search by default when the font list yields no file.
std::vector<std::string> SystemFonts::DefaultFolders() {
  return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

}  // namespace pb
