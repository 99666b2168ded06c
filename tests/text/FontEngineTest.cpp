// Font lookup (installed stand-ins, unknown names, a missing font configuration, no fonts) and
// the glyph cache: what it drops and when, and widths measured without rasterising.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/TempDir.h"
#include "toolkit/text/FontEngine.h"

namespace pb::test {
namespace {

namespace fs = std::filesystem;
using Warnings = std::vector<std::string>;

FontEngine::Options Quiet(Warnings& warnings, std::string config = "",
                          std::vector<std::string> dirs = {"/usr/share/fonts"}) {
  FontEngine::Options o;
  o.ConfigFile = std::move(config);
  o.FallbackDirs = std::move(dirs);
  o.Warn = [&warnings](const std::string& m) { warnings.push_back(m); };
  return o;
}

TFont FontNamed(const std::string& name, bool bold = false) {
  TFont f;
  f.Name = name;
  f.Size = 13;
  f.Bold = bold;
  f.Antialiased = true;
  return f;
}

std::string FileName(const FontChoice& c) { return fs::path(c.Path).filename().string(); }

int InkOf(const GlyphImage& g) {
  int sum = 0;
  for (auto v : g.Coverage()) sum += v;
  return sum;
}

std::string FindFontFile(const std::string& name) {
  for (const auto& e : fs::recursive_directory_iterator("/usr/share/fonts"))
    if (e.path().filename() == name) return e.path().string();
  return {};
}

TEST(FontEngine, NamedFontsResolveToInstalledFacesWithoutWarnings) {
  struct Case {
    const char* Name;
    bool Bold;
    const char* File;
  };
  // clang-format off
  const Case cases[] = {
      {"Arial", false, "LiberationSans-Regular.ttf"}, {"Arial", true, "LiberationSans-Bold.ttf"},
      {"arial", true, "LiberationSans-Bold.ttf"},     {"Tahoma", false, "DejaVuSans.ttf"},
      {"Tahoma", true, "DejaVuSans-Bold.ttf"},        {"Verdana", false, "DejaVuSans.ttf"},
      {"DejaVu Sans", true, "DejaVuSans-Bold.ttf"},
  };
  // clang-format on
  Warnings warnings;
  FontEngine engine(Quiet(warnings));
  for (const Case& k : cases) {
    FontChoice c = engine.Resolve(k.Name, k.Bold);
    EXPECT_EQ(FileName(c), k.File) << k.Name;
    EXPECT_FALSE(c.SyntheticBold) << k.Name;
    EXPECT_NE(engine.Get(FontNamed(k.Name, k.Bold)), nullptr) << k.Name;
  }
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST(FontEngine, UnknownNameFallsBackWithOneWarningPerName) {
  Warnings warnings;
  FontEngine engine(Quiet(warnings));
  SizedFont* font = engine.Get(FontNamed("No Such Face 12345"));
  ASSERT_NE(font, nullptr);
  EXPECT_GT(InkOf(font->Glyph(U'A')), 0);
  EXPECT_NE(engine.Get(FontNamed("No Such Face 12345", true)), nullptr);
  engine.Get(FontNamed("No Such Face 12345"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"No Such Face 12345\""), std::string::npos) << warnings[0];
  EXPECT_EQ(warnings[0].find('\n'), std::string::npos);
  engine.Get(FontNamed("Another Missing Face"));
  EXPECT_EQ(warnings.size(), 2u);
}

// fontconfig's configuration and the font folders are where POSIX systems list their fonts;
// Windows lists them in the registry.
#ifndef _WIN32
// Without a usable fontconfig set-up the known font files are found in the font folders.
TEST(FontEngine, MissingFontConfigurationUsesTheFontFolders) {
  pb::testing::TempDir dir;
  std::ofstream(dir / "empty.conf") << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
  std::ofstream(dir / "broken.conf") << "this is not a configuration";
  for (std::string config : {dir / "absent.conf", dir / "empty.conf", dir / "broken.conf"}) {
    SCOPED_TRACE(config);
    Warnings warnings;
    FontEngine engine(Quiet(warnings, config));
    EXPECT_EQ(FileName(engine.Resolve("Arial", false)), "LiberationSans-Regular.ttf");
    EXPECT_EQ(FileName(engine.Resolve("Arial", true)), "LiberationSans-Bold.ttf");
    SizedFont* font = engine.Get(FontNamed("Tahoma"));
    ASSERT_NE(font, nullptr);
    EXPECT_GT(InkOf(font->Glyph(U'A')), 0);
    EXPECT_FALSE(warnings.empty());
  }
}

TEST(FontEngine, RegularFaceIsEmboldenedWhenNoBoldFileExists) {
  pb::testing::TempDir dir;
  std::string regular = FindFontFile("DejaVuSans.ttf");
  ASSERT_FALSE(regular.empty());
  fs::copy_file(regular, dir / "DejaVuSans.ttf");
  std::ofstream(dir / "empty.conf") << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
  Warnings warnings;
  FontEngine engine(Quiet(warnings, dir / "empty.conf", {dir.Path()}));
  FontChoice bold = engine.Resolve("Arial", true);
  EXPECT_EQ(bold.Path, dir / "DejaVuSans.ttf");
  EXPECT_TRUE(bold.SyntheticBold);
  int thin = InkOf(engine.Get(FontNamed("Arial", false))->Glyph(U'H'));
  int thick = InkOf(engine.Get(FontNamed("Arial", true))->Glyph(U'H'));
  EXPECT_GT(thick, thin * 11 / 10);
}

TEST(FontEngine, NoFontFilesMeansNoTextAndOneWarning) {
  pb::testing::TempDir dir;
  std::ofstream(dir / "empty.conf") << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
  std::ofstream(dir / "Broken.ttf") << "not a font";
  struct Case {
    const char* Name;
    std::vector<std::string> Dirs;
    const char* Says;
  };
  const Case cases[] = {{"no folders", {}, "no font files"},
                        {"empty folder", {dir / "none"}, "no font files"},
                        {"unreadable file", {dir.Path()}, "cannot read"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    Warnings warnings;
    FontEngine engine(Quiet(warnings, dir / "empty.conf", k.Dirs));
    EXPECT_EQ(engine.Get(FontNamed("Arial")), nullptr);
    EXPECT_EQ(engine.Get(FontNamed("Arial")), nullptr);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find(k.Says), std::string::npos) << warnings.back();
    int says = 0;
    for (const std::string& w : warnings) says += w.find(k.Says) != std::string::npos;
    EXPECT_EQ(says, 1);
  }
}
#endif  // _WIN32

// Past its limit the cache is emptied between requests; glyphs come back the same.
TEST(FontEngine, GlyphsSurviveCacheTrimming) {
  Warnings warnings;
  FontEngine::Options o = Quiet(warnings);
  o.CacheLimitBytes = 0;
  FontEngine tiny(o);
  FontEngine roomy(Quiet(warnings));
  for (bool aa : {false, true}) {
    TFont font = FontNamed("Arial", true);
    font.Antialiased = aa;
    for (char32_t c : {U'A', U'g', U'@', U'A'}) {
      const GlyphImage& want = roomy.Get(font)->Glyph(c);
      const GlyphImage& got = tiny.Get(font)->Glyph(c);
      EXPECT_EQ(got.Coverage(), want.Coverage());
      EXPECT_EQ(got.Advance, want.Advance);
      EXPECT_EQ(got.Left, want.Left);
      EXPECT_EQ(got.Top, want.Top);
    }
  }
  tiny.Get(FontNamed("Arial"));
  EXPECT_EQ(tiny.CacheBytes(), 0u);
  EXPECT_GT(roomy.CacheBytes(), 0u);
}

// The runs a glyph is stored as give back exactly the rasteriser's coverage, at sizes from small
// to large, in every mode.
TEST(FontEngine, GlyphRunsHoldTheRasterisedCoverage) {
  Warnings warnings;
  FontEngine engine(Quiet(warnings));
  for (int size : {8, 13, 37, 90})
    for (bool bold : {false, true})
      for (bool aa : {false, true}) {
        TFont font = FontNamed("Arial", bold);
        font.Size = size;
        font.Antialiased = aa;
        SizedFont* f = engine.Get(font);
        ASSERT_NE(f, nullptr);
        for (char32_t c = 0x21; c <= 0x7E; ++c) {
          const GlyphImage& g = f->Glyph(c);
          std::vector<std::uint8_t> raster = f->RasterCoverage(c);
          ASSERT_EQ(raster.size(), std::size_t(g.Width) * g.Height);
          ASSERT_EQ(g.Coverage(), raster) << "U+" << std::hex << unsigned(c) << " size " << size;
        }
      }
}

// Widths come from the loaded outlines without rasterising, and equal the advances of the
// rasterised glyphs: in every mode, small to large, with emboldening, for missing characters.
TEST(FontEngine, AdvancesWithoutRasterisingEqualTheRasterisedOnes) {
  pb::testing::TempDir dir;  // a regular face alone, so bold is emboldened
  fs::copy_file(FindFontFile("DejaVuSans.ttf"), dir / "DejaVuSans.ttf");
  std::ofstream(dir / "empty.conf") << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
  struct Case {
    const char* Name;
    std::string Config;
    std::vector<std::string> Dirs;
  };
  const Case cases[] = {{"installed", "", {"/usr/share/fonts"}},
                        {"emboldened", dir / "empty.conf", {dir.Path()}}};
  const std::u32string texts[] = {U"Hello, World", U"iiiWWW..", U"0123456789 %/-+",
                                  U"Gr\u00F6\u00DFe \u20AC \uFFFD", U"\U0001F600\u4E2D"};
  for (const Case& k : cases) {
    Warnings warnings;
    FontEngine measured(Quiet(warnings, k.Config, k.Dirs)),
        drawn(Quiet(warnings, k.Config, k.Dirs));
    // Every mode, small to large, as a font and the words that name it in a failure.
    auto eachFont = [&](const std::function<void(const TFont&, const std::string&)>& check) {
      for (int size : {1, 8, 13, 37, 90, 229})
        for (bool bold : {false, true})
          for (bool aa : {false, true}) {
            TFont font = FontNamed("Arial", bold);
            font.Size = size;
            font.Antialiased = aa;
            check(font, std::string(k.Name) + " size " + std::to_string(size) + " bold " +
                            std::to_string(bold) + " aa " + std::to_string(aa));
          }
    };
    eachFont([&](const TFont& font, const std::string& what) {
      for (const std::u32string& text : texts) {
        int width = 0, rasterised = 0;
        for (char32_t c : text) width += measured.Get(font)->Advance(c);
        for (char32_t c : text) rasterised += drawn.Get(font)->Glyph(c).Advance;
        EXPECT_EQ(width, rasterised) << what << " text " << text.size();
      }
    });
    EXPECT_EQ(measured.CacheBytes(), 0u) << k.Name << ": measuring rasterised glyphs";
    EXPECT_GT(drawn.CacheBytes(), 0u);
    // A glyph measured first is rasterised from the outline the measure loaded: the same image
    // as one rasterised straight away.
    eachFont([&](const TFont& font, const std::string& what) {
      for (const std::u32string& text : texts)
        for (char32_t c : text) {
          const GlyphImage& a = measured.Get(font)->Glyph(c);
          const GlyphImage& b = drawn.Get(font)->Glyph(c);
          EXPECT_TRUE(a.Left == b.Left && a.Top == b.Top && a.Advance == b.Advance &&
                      a.Width == b.Width && a.Height == b.Height && a.Coverage() == b.Coverage())
              << what << " U+" << std::hex << unsigned(c);
        }
    });
  }
}

// An engine whose faces at 20 to 23 points hold the glyphs of "ABCDEFGH", and the bytes each
// face's glyphs take.
struct CacheFixture {
  Warnings warnings;
  std::vector<std::size_t> bytes;
  FontEngine engine;
  explicit CacheFixture(std::size_t limit) : engine(WithLimit(limit)) {
    FontEngine roomy(Quiet(warnings));
    for (int size = 20; size <= 23; ++size) bytes.push_back(Fill(roomy.Get(Font(size))));
  }
  FontEngine::Options WithLimit(std::size_t limit) {
    FontEngine::Options o = Quiet(warnings);
    o.CacheLimitBytes = limit;
    return o;
  }
  static TFont Font(int size) {
    TFont f = FontNamed("Arial");
    f.Size = size;
    return f;
  }
  static std::size_t Fill(SizedFont* f) {
    for (char32_t c : std::u32string(U"ABCDEFGH")) f->Glyph(c);
    return f->GlyphBytes();
  }
  SizedFont* Use(int size) { return engine.Get(Font(size)); }
};

// Past the limit the faces used least recently lose their glyphs first, until the rest fit.
TEST(GlyphCache, DropsTheLeastRecentlyUsedFacesFirst) {
  CacheFixture probe(0);
  const auto& b = probe.bytes;  // sizes 20, 21, 22, 23
  ASSERT_LT(b[3], b[0] + b[1]) << "the case below needs the larger sizes to take more";
  CacheFixture f(b[2] + b[3]);
  SizedFont* a = f.Use(20);
  CacheFixture::Fill(a);
  SizedFont* b21 = f.Use(21);
  CacheFixture::Fill(b21);
  SizedFont* c = f.Use(22);
  CacheFixture::Fill(c);
  EXPECT_EQ(f.engine.CacheBytes(), b[0] + b[1] + b[2]);  // nothing dropped yet
  f.Use(20);  // 20 is used again: 21 is now the least recent, and dropping it is enough
  EXPECT_EQ(b21->GlyphBytes(), 0u);
  EXPECT_EQ(a->GlyphBytes(), b[0]);
  EXPECT_EQ(c->GlyphBytes(), b[2]);
  SizedFont* d = f.Use(23);
  CacheFixture::Fill(d);
  f.Use(22);  // order of use: 22, 23, 20; 20 goes
  EXPECT_EQ(a->GlyphBytes(), 0u);
  EXPECT_EQ(c->GlyphBytes(), b[2]);
  EXPECT_EQ(d->GlyphBytes(), b[3]);
  EXPECT_EQ(f.engine.CacheBytes(), b[2] + b[3]);
  // Dropped glyphs come back the same.
  EXPECT_EQ(CacheFixture::Fill(f.Use(21)), b[1]);
}

// Within a drawing nothing it has used is dropped, however far past the limit, so glyphs held
// from earlier lines stay valid; the cache shrinks once the outermost drawing ends.
TEST(GlyphCache, KeepsWhatTheDrawingUsesUntilItEnds) {
  CacheFixture f(1);
  FontEngine roomy(Quiet(f.warnings));
  std::vector<const GlyphImage*> held;
  {
    FontEngine::Drawing drawing(f.engine);
    for (int size = 20; size <= 23; ++size) {
      FontEngine::Drawing inner(f.engine);  // a nested drawing releases nothing
      CacheFixture::Fill(f.Use(size));
      held.push_back(&f.Use(size)->Glyph(U'G'));
    }
    f.Use(20);
    EXPECT_EQ(f.engine.CacheBytes(), f.bytes[0] + f.bytes[1] + f.bytes[2] + f.bytes[3]);
    for (int size = 20; size <= 23; ++size)
      EXPECT_EQ(held[size - 20]->Coverage(),
                roomy.Get(CacheFixture::Font(size))->Glyph(U'G').Coverage())
          << size;
  }
  SizedFont* last = f.Use(23);  // after the drawing only the face asked for keeps its glyphs
  EXPECT_EQ(f.engine.CacheBytes(), f.bytes[3]);
  EXPECT_EQ(last->GlyphBytes(), f.bytes[3]);
}

// Faces used before a drawing began are fair game during it.
TEST(GlyphCache, DropsFacesFromBeforeTheDrawingDuringIt) {
  CacheFixture f(1);
  SizedFont* before = f.Use(20);
  CacheFixture::Fill(before);
  FontEngine::Drawing drawing(f.engine);
  CacheFixture::Fill(f.Use(21));
  f.Use(22);
  EXPECT_EQ(before->GlyphBytes(), 0u);
  EXPECT_EQ(f.engine.CacheBytes(), f.bytes[1]);
}

}  // namespace
}  // namespace pb::test
