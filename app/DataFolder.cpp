// Finding the documents folder (the system's own record of it, else the XDG way) and making the
// program's data folder below it.
#include "app/DataFolder.h"

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "toolkit/base/SafeFile.h"
#include "toolkit/base/System.h"

namespace pb {

namespace {

// Windows takes either slash; its own paths use the backslash.
#ifdef _WIN32
constexpr char kSeparators[] = "/\\";
constexpr char kProductFolder[] = "Tarnwell\\Pixbrook\\";
#else
constexpr char kSeparators[] = "/";
constexpr char kProductFolder[] = "Tarnwell/Pixbrook/";
#endif

bool IsSeparator(char c) { return std::string_view(kSeparators).find(c) != std::string_view::npos; }

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// The shell-quoted value of a user-dirs line: "$HOME/x" or "/abs/path", backslash escapes.
std::optional<std::string> UnquoteUserDir(const std::string& raw, const std::string& home) {
  if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return std::nullopt;
  std::string v;
  for (size_t i = 1; i + 1 < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 2 < raw.size()) ++i;
    v += raw[i];
  }
  if (v.rfind("$HOME", 0) == 0 && (v.size() == 5 || v[5] == '/')) return home + v.substr(5);
  if (!v.empty() && v[0] == '/') return v;
  return std::nullopt;  // relative paths are not allowed in that file
}

// "" when path is a folder now (made or already there), else why it is not.
std::string MakeDir(const std::string& path) {
  std::string why = MakeFolder(path);
  return why.empty() ? why : "cannot make folder " + path + ": " + why;
}

}  // namespace

std::string MakeFolders(const std::string& path) {
  std::string folder = path;
  while (folder.size() > 1 && IsSeparator(folder.back())) folder.pop_back();
  std::string why;
  for (size_t slash = folder.find_first_of(kSeparators, 1); slash != std::string::npos;
       slash = folder.find_first_of(kSeparators, slash + 1))
    if (why.empty()) why = MakeDir(folder.substr(0, slash));
  if (why.empty()) why = MakeDir(folder);
  return why;
}

std::optional<std::string> DocumentsFolderOf(const std::string& home,
                                             const std::string& configHome) {
  if (home.empty()) return std::nullopt;
  // A real user-dirs file is a few hundred bytes; a huge one or a device is not read on.
  FileRead file = ReadFileSafely(configHome + "/user-dirs.dirs", 64 * 1024);
  std::istringstream in(std::string(file.Bytes.begin(), file.Bytes.end()));
  std::string line, key = "XDG_DOCUMENTS_DIR=";
  std::optional<std::string> found;
  while (std::getline(in, line)) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    value.erase(value.find_last_not_of(" \t\r") + 1);
    if (auto dir = UnquoteUserDir(value, home)) found = dir;
  }
  return found ? found : std::optional<std::string>(home + "/Documents");
}

std::optional<std::string> FindDocumentsFolder() {
  if (std::optional<std::string> known = KnownDocumentsFolder()) return known;
  std::string home = HomeFolder();
  return DocumentsFolderOf(home, EnvOr("XDG_CONFIG_HOME", home + "/.config"));
}

std::string MakeDataFolder(std::string documents) {
  if (documents.empty() || !IsSeparator(documents.back())) documents += kPathSeparator;
  std::string product = documents + kProductFolder;
  (void)MakeFolders(product);
  return product;
}

bool PrepareDataFolder(std::string& dataFolder, std::string& problem) {
  std::optional<std::string> documents = FindDocumentsFolder();
  if (!documents) {
    problem =
        "Pixbrook keeps its settings in your documents folder, but no home folder is known "
        "(HOME is not set and the password database names none).";
    return false;
  }
  std::string why = MakeFolders(*documents);
  if (!why.empty()) {
    problem = "Pixbrook keeps its settings in your documents folder, but " + *documents +
              " cannot be made (" + why + ").";
    return false;
  }
  dataFolder = MakeDataFolder(*documents);
  return true;
}

}  // namespace pb
