// Font lookup: installed stand-ins, unknown names, a missing font configuration, no fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

}  // namespace
}  // namespace pb::test
