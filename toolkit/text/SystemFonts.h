// The system's list of installed fonts, asked by face name: fontconfig on POSIX systems, the
// font folder and the registry's font list on Windows.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pb {

struct FontChoice {
  std::string Path;            // empty when no font file exists at all
  int Index = 0;               // face index inside the file
  bool SyntheticBold = false;  // bold asked for but the file is a regular face
};

struct SystemFontMatch {
  FontChoice Choice;
  // Empty when the face serves one of the families asked for; otherwise the family of the
  // system's default face that stands in.
  std::string DefaultFamily;
};

class SystemFonts {
 public:
  // configFile: a fontconfig file to use instead of the system's set-up (POSIX only; empty:
  // the system's set-up, FONTCONFIG_FILE honoured).
  explicit SystemFonts(const std::string& configFile);
  ~SystemFonts();
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;

  // False when the system offers no font list at all (the font folders are searched instead).
  bool Usable() const;
  // The installed face for the first of families that the system has, in that weight; nothing
  // when the system names no file for any of them nor a default face.
  std::optional<SystemFontMatch> Match(const std::vector<std::string>& families, bool bold);

  // The folders whose font files are searched when the list helps nothing.
  static std::vector<std::string> DefaultFolders();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pb
