// Turns a canvas font (name, size in points, bold, anti-aliasing) into a sized face with a glyph
// cache. Single-threaded, like every drawing.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "toolkit/text/Font.h"
#include "toolkit/text/FontResolver.h"
#include "toolkit/text/SizedFont.h"
#include "toolkit/text/SystemFonts.h"

struct FT_LibraryRec_;

namespace pb {

// Em height in pixels of a font of the given points at dpi, rounded to nearest.
int EmPixels(int points, int dpi);

class FontEngine {
 public:
  struct Options {
    std::string ConfigFile;  // empty: the system's fontconfig set-up (see SystemFonts)
    std::vector<std::string> FallbackDirs = SystemFonts::DefaultFolders();
    std::function<void(const std::string&)> Warn;         // empty: one line on standard error
    std::size_t CacheLimitBytes = std::size_t(64) << 20;  // glyphs are dropped beyond this
  };

  FontEngine();
  explicit FontEngine(Options options);
  ~FontEngine();
  FontEngine(const FontEngine&) = delete;
  FontEngine& operator=(const FontEngine&) = delete;

  // The engine every canvas draws its text with.
  static FontEngine& Shared();
  // Where the shared engine's warnings go (by default one line each on standard error),
  // e.g. to prefix them with the program's name. Set it before the first text is drawn.
  static void SetSharedWarn(std::function<void(const std::string&)> warn);

  // The face serving font at its size and mode; nullptr only when no font file exists at all.
  // Returned faces live as long as the engine.
  SizedFont* Get(const TFont& font);
  // Which file serves the name in that weight.
  FontChoice Resolve(const std::string& name, bool bold) { return resolver_.Resolve(name, bold); }
  std::size_t CacheBytes() const { return cacheBytes_; }

 private:
  struct FaceFile;
  FaceFile* OpenFace(const FontChoice& choice);
  void TrimCache();

  Options options_;
  FT_LibraryRec_* library_ = nullptr;
  FontResolver resolver_;
  std::size_t cacheBytes_ = 0;
  std::map<std::string, std::unique_ptr<FaceFile>> files_;
  std::map<std::tuple<FaceFile*, int, bool, bool>, std::unique_ptr<SizedFont>> sized_;
  // The last request and its answer: successive TextOut calls mostly use one font.
  TFont lastFont_;
  SizedFont* lastSized_ = nullptr;
};

}  // namespace pb
