// Turns a canvas font (name, size in points, bold, anti-aliasing) into a sized face with a glyph
// cache. Single-threaded, like every drawing.
//
// Past its limit the cache drops the glyphs of the faces-at-a-size used least recently, but
// never those used since the outermost open Drawing began (or, outside one, the face just asked
// for): a drawing keeps every glyph it has used, however many it needs, and the cache shrinks
// back to its limit once the drawing is over.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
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

  // While one lives on the shared engine, the glyphs used since the outermost began stay.
  class Drawing {
   public:
    explicit Drawing(FontEngine& engine = Shared()) : engine_(engine) { engine_.BeginDrawing(); }
    ~Drawing() { engine_.EndDrawing(); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

   private:
    FontEngine& engine_;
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
  // Forgets every sized face with its glyphs and widths, as a fresh start has none; faces handed
  // out before are gone. Only between drawings.
  void ForgetSizes();
  void BeginDrawing();
  void EndDrawing();

 private:
  struct FaceFile;
  // A sized face and where it stands in the order of use.
  struct Sized {
    std::unique_ptr<SizedFont> Font;
    std::uint64_t LastUse = 0;
    std::list<Sized*>::iterator InUse;  // its place in used_
  };
  FaceFile* OpenFace(const FontChoice& choice);
  SizedFont* Use(Sized& sized);
  void TrimCache();

  Options options_;
  FT_LibraryRec_* library_ = nullptr;
  FontResolver resolver_;
  std::size_t cacheBytes_ = 0;
  std::map<std::string, std::unique_ptr<FaceFile>> files_;
  std::map<std::tuple<FaceFile*, int, bool, bool>, Sized> sized_;
  // Every sized face, the most recently used first; uses are counted by ticks_.
  std::list<Sized*> used_;
  std::uint64_t ticks_ = 0;
  // Faces used at or after this tick are kept; the outermost Drawing sets it.
  std::uint64_t keepFrom_ = 0;
  int drawings_ = 0;
  // The last request and its answer: successive TextOut calls mostly use one font.
  TFont lastFont_;
  Sized* lastSized_ = nullptr;
};

}  // namespace pb
