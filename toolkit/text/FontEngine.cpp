// Font files loaded once into FreeType, sized faces made on demand and kept for reuse.
#include "toolkit/text/FontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "toolkit/base/Utf8Path.h"

namespace pb {

namespace {

// Turns font requests into sized faces through two caches: files_ holds each font file once, and
// sized_ holds one entry per file, pixel size, anti-aliasing and synthetic bold. Get resolves the
// name, opens the file and makes the sized face if needed, then Use stamps it with a tick, moves
// it to the front of used_ and trims old glyphs. BeginDrawing and EndDrawing move the tick from
// which glyphs are protected.
constexpr int kMaxEmPixels = 2000;

// The shared engine copies this function when it is first used, so a later change does not reach
// it.
std::function<void(const std::string&)>& SharedWarn() {
  static std::function<void(const std::string&)> warn;
  return warn;
}

FontEngine::Options WithDefaultWarn(FontEngine::Options o) {
  if (!o.Warn) o.Warn = [](const std::string& m) { std::cerr << m << "\n"; };
  return o;
}

// Colour is left out because it does not enter the key of sized_: requests differing only in
// colour share a face.
bool SameFont(const TFont& a, const TFont& b) {
  return a.Name == b.Name && a.Size == b.Size && a.Bold == b.Bold &&
         a.Antialiased == b.Antialiased && a.PixelsPerInch == b.PixelsPerInch;
}

}  // namespace

// A font file held in memory with its FreeType face; sized faces share it.
struct FontEngine::FaceFile {
  // FreeType reads from this buffer without copying it, so it must stay unchanged for as long as
  // Face is open.
  std::vector<unsigned char> Data;
  FT_Face Face = nullptr;
  ~FaceFile() {
    if (Face) FT_Done_Face(Face);
  }
};

int EmPixels(int points, int dpi) {
  // Adding half of 72 rounds to nearest: 8 points at 96 dpi give (768 + 36) / 72 = 11. A negative
  // size counts by its magnitude, and zero becomes one pixel.
  long long scaled = (std::llabs(points) * (long long)dpi + 36) / 72;
  return int(std::clamp(scaled, 1LL, (long long)kMaxEmPixels));
}

FontEngine::FontEngine() : FontEngine(Options{}) {}

FontEngine::FontEngine(Options options)
    : options_(WithDefaultWarn(std::move(options))),
      resolver_(options_.ConfigFile, options_.FallbackDirs, options_.Warn) {
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    options_.Warn("the font renderer cannot start; text is not drawn");
  }
}

FontEngine::~FontEngine() {
  // Sized faces release their FreeType sizes through the face, so they go before the files, and
  // the files before the library.
  ForgetSizes();
  files_.clear();
  if (library_) FT_Done_FreeType(library_);
}

FontEngine& FontEngine::Shared() {
  static FontEngine engine([] {
    Options options;
    options.Warn = SharedWarn();
    return options;
  }());
  return engine;
}

void FontEngine::SetSharedWarn(std::function<void(const std::string&)> warn) {
  SharedWarn() = std::move(warn);
}

SizedFont* FontEngine::Get(const TFont& font) {
  if (lastSized_ && SameFont(font, lastFont_)) return Use(*lastSized_);
  FontChoice choice = resolver_.Resolve(font.Name, font.Bold);
  FaceFile* file = choice.Path.empty() ? nullptr : OpenFace(choice);
  if (!file) return nullptr;
  int em = EmPixels(font.Size, font.PixelsPerInch);
  auto key = std::make_tuple(file, em, font.Antialiased, choice.SyntheticBold);
  // Map entries do not move when others are added, so used_ and lastSized_ can point at them.
  Sized& sized = sized_[key];
  if (!sized.Font) {
    sized.Font = std::make_unique<SizedFont>(file->Face, em, font.Antialiased, choice.SyntheticBold,
                                             cacheBytes_);
    sized.InUse = used_.insert(used_.begin(), &sized);
  }
  lastFont_ = font;
  lastSized_ = &sized;
  return Use(sized);
}

// Marks the face as used now, then makes room among the others.
SizedFont* FontEngine::Use(Sized& sized) {
  sized.LastUse = ++ticks_;
  if (sized.InUse != used_.begin()) used_.splice(used_.begin(), used_, sized.InUse);
  if (drawings_ == 0) keepFrom_ = ticks_;
  TrimCache();
  return sized.Font.get();
}

void FontEngine::ForgetSizes() {
  lastSized_ = nullptr;
  used_.clear();
  sized_.clear();
}

void FontEngine::BeginDrawing() {
  // The next use gets tick ticks_ + 1, so faces used before the drawing may lose their glyphs.
  // Nested drawings leave the mark alone.
  if (drawings_++ == 0) keepFrom_ = ticks_ + 1;
}

void FontEngine::EndDrawing() {
  // Nothing is dropped here; the next Get does the trimming.
  if (--drawings_ == 0) keepFrom_ = ticks_ + 1;
}

FontEngine::FaceFile* FontEngine::OpenFace(const FontChoice& choice) {
  std::string key = choice.Path + "#" + std::to_string(choice.Index);
  auto it = files_.find(key);
  if (it != files_.end()) return it->second.get();
  auto file = std::make_unique<FaceFile>();
  std::ifstream in(Utf8Path(choice.Path), std::ios::binary);
  file->Data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!library_ || file->Data.empty() ||
      FT_New_Memory_Face(library_, file->Data.data(), FT_Long(file->Data.size()), choice.Index,
                         &file->Face) != 0) {
    file->Face = nullptr;
    options_.Warn("cannot read font file " + choice.Path + "; text in it is not drawn");
    // The null entry remembers the failure, so the file is neither read nor warned about again.
    files_[key] = nullptr;
    return nullptr;
  }
  return (files_[key] = std::move(file)).get();
}

// Drops the glyphs of the least recently used faces until the cache is within its limit, stopping
// at the faces that must stay; faces and sizes stay themselves, so the pointers handed out remain
// valid.
void FontEngine::TrimCache() {
  // The list is ordered by LastUse, so the first protected face met from the back ends the walk.
  for (auto it = used_.rbegin();
       cacheBytes_ > options_.CacheLimitBytes && it != used_.rend() && (*it)->LastUse < keepFrom_;
       ++it)
    (*it)->Font->DropGlyphs();
}

}  // namespace pb
