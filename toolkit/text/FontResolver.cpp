// Font file lookup: the system's font list with a few known stand-ins, then a search of the font
// folders.
#include "toolkit/text/FontResolver.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "toolkit/base/Utf8Path.h"

namespace pb {

namespace {

// Installed faces that stand in for names the desktop rarely has. fontconfig's own rules
// already map Arial to a metric-compatible face; listing it keeps that true on lean set-ups.
struct StandIn {
  // Written in lower case, because StandInFor lowers the requested name before comparing.
  const char* Name;
  const char* Family;
};
constexpr StandIn kStandIns[] = {
    {"arial", "Liberation Sans"}, {"tahoma", "DejaVu Sans"}, {"verdana", "DejaVu Sans"}};

std::string Lower(std::string s) {
  // Going through unsigned char matters: tolower is undefined for the negative values that bytes
  // above 127 may have as char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

const char* StandInFor(const std::string& name) {
  std::string lower = Lower(name);
  for (const StandIn& s : kStandIns)
    if (lower == s.Name) return s.Family;
  return nullptr;
}

// Preferred files when the font list cannot help, best first.
const char* const kRegularFiles[] = {"LiberationSans-Regular.ttf", "DejaVuSans.ttf"};
const char* const kBoldFiles[] = {"LiberationSans-Bold.ttf", "DejaVuSans-Bold.ttf"};

bool IsFontFile(const std::filesystem::path& p) {
  std::string ext = Lower(Utf8Text(p.extension()));
  return ext == ".ttf" || ext == ".otf";
}

}  // namespace

FontResolver::FontResolver(const std::string& configFile, std::vector<std::string> fallbackDirs,
                           WarnFn warn)
    : fonts_(configFile), fallbackDirs_(std::move(fallbackDirs)), warn_(std::move(warn)) {
  // Without a configuration Match finds nothing, so each new name goes on to FromFallbackFiles.
  if (!fonts_.Usable())
    WarnOnce("config", "no usable font configuration; searching the font folders instead");
}

FontChoice FontResolver::Resolve(const std::string& name, bool bold) {
  // The key keeps the name's case, so "Arial" and "arial" are looked up separately, but their
  // warning key is lowered and they warn once between them.
  auto key = std::make_pair(name, bold);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::optional<FontChoice> match = MatchInstalled(name, bold);
  FontChoice choice = match ? *match : FromFallbackFiles(bold);
  cache_[key] = choice;
  return choice;
}

std::optional<FontChoice> FontResolver::MatchInstalled(const std::string& name, bool bold) {
  std::vector<std::string> families = {name};
  if (const char* standIn = StandInFor(name)) families.push_back(standIn);
  std::optional<SystemFontMatch> match = fonts_.Match(families, bold);
  if (!match) return std::nullopt;
  // A filled DefaultFamily means the face is merely the default one. It is still used, only with a
  // warning.
  if (!match->DefaultFamily.empty())
    WarnOnce("name:" + Lower(name),
             "font \"" + name + "\" not found; using \"" + match->DefaultFamily + "\" instead");
  return match->Choice;
}

// Walks the folders on the first call and keeps the list even when it is empty, so fonts installed
// later are not noticed. The returned reference stays valid because the list is never rebuilt.
const std::vector<std::string>& FontResolver::FallbackFiles() {
  namespace fs = std::filesystem;
  if (fallbackFiles_) return *fallbackFiles_;
  std::vector<std::string> files;
  for (const std::string& dir : fallbackDirs_) {
    std::error_code ec;
    fs::recursive_directory_iterator it(Utf8Path(dir),
                                        fs::directory_options::skip_permission_denied, ec);
    // An error, such as a folder that does not exist, ends the walk of that folder only; files
    // found so far are kept.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (IsFontFile(it->path())) files.push_back(Utf8Text(it->path()));
  }
  // Directory order is unspecified. Sorting makes the choice repeatable, both between files of the
  // same name and for the last resort, files.front().
  std::sort(files.begin(), files.end());
  return *(fallbackFiles_ = std::move(files));
}

// Tries the bold files if bold is asked for, then the regular ones, then whatever font file sorts
// first. If bold is wanted and only DejaVuSans.ttf exists, the bold search finds nothing,
// SyntheticBold becomes true and the regular file is emboldened when drawn.
FontChoice FontResolver::FromFallbackFiles(bool bold) {
  const std::vector<std::string>& files = FallbackFiles();
  auto find = [&](const char* fileName) -> std::string {
    for (const std::string& f : files)
      if (Utf8Text(Utf8Path(f).filename()) == fileName) return f;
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
    WarnOnce("file:" + choice.Path, "the font list offers no fonts; using " + choice.Path);
  return choice;
}

void FontResolver::WarnOnce(const std::string& key, const std::string& message) {
  // insert reports false for a key already present, which is what limits each key to one message.
  if (!warned_.insert(key).second) return;
  if (warn_) warn_(message);
}

}  // namespace pb
