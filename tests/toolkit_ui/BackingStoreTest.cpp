// A full-screen picture drawn in the window's own pixels: the window always shows the
// reference composition, the picture always reads as what was drawn on it (also under what
// covers it on the screen, with no call before the read), and it keeps its pixels when the
// window's pixels go away.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "toolkit/frame/FrameBuilder.h"
#include "toolkit/frame/WindowPainter.h"
#include "toolkit/raster/BackingStore.h"
#include "toolkit/raster/Blit.h"
#include "toolkit/sdl/Presenter.h"
#include "toolkit/ui/Compositor.h"
#include "toolkit/ui/Image.h"

namespace pb {
namespace {

constexpr int kW = 200, kH = 150;

void Draw(Bitmap& b, std::uint32_t seed) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      b.Row(y)[x] = ((std::uint32_t(x) * 2654435761u) ^ (y * 40503u + seed)) & 0xFFFFFF;
}

Bitmap Drawn(int w, int h, std::uint32_t seed) {
  Bitmap b(w, h);
  Draw(b, seed);
  return b;
}

// The store alone, on memory standing in for the window's.
TEST(BackingStore, PictureIsLentTheMemoryAtItsSizeAndKeepsItsPixelsOnTheWayOut) {
  std::vector<std::uint32_t> window(kW * kH, 0x123456);
  BackingStore store;
  Bitmap picture;
  EXPECT_FALSE(store.Lend(picture, kW, kH));  // nothing offered yet
  store.Offer(window.data(), kW, kH);
  EXPECT_FALSE(store.Lend(picture, kW / 2, kH));
  EXPECT_TRUE(picture.Empty());
  ASSERT_TRUE(store.Lend(picture, kW, kH));
  EXPECT_EQ(picture.Data(), window.data());
  EXPECT_EQ(store.Tenant(), &picture);
  EXPECT_TRUE(store.TakeMovedIn());
  EXPECT_FALSE(store.TakeMovedIn());
  Draw(picture, 7);
  const Bitmap drawn = Drawn(kW, kH, 7);
  EXPECT_TRUE(picture == drawn);

  // A copy, or a picture moved from it, owns its pixels; the memory stays with the picture.
  const Bitmap copy = picture;
  EXPECT_TRUE(copy == drawn);
  EXPECT_NE(copy.Data(), window.data());
  Bitmap moved = std::move(picture);
  EXPECT_EQ(store.Tenant(), &picture);
  EXPECT_NE(moved.Data(), window.data());
  EXPECT_TRUE(moved == drawn);

  // Withdrawn, the picture takes its pixels along.
  store.Withdraw();
  EXPECT_EQ(store.Tenant(), nullptr);
  EXPECT_FALSE(picture.Borrowed());
  std::fill(window.begin(), window.end(), 0u);
  EXPECT_TRUE(picture == drawn);

  // Refilled at its size it stays in the memory; resized to another size, or assigned, it
  // leaves without copying.
  store.Offer(window.data(), kW, kH);
  ASSERT_TRUE(store.Lend(picture, kW, kH));
  picture.Resize(kW, kH, Rgb(255, 0, 0));
  EXPECT_EQ(store.Tenant(), &picture);
  EXPECT_EQ(window[0], ToPixel(Rgb(255, 0, 0)));
  picture.Allocate(kW, kH);
  EXPECT_EQ(store.Tenant(), &picture);
  picture = drawn;
  EXPECT_EQ(store.Tenant(), nullptr);
  EXPECT_EQ(window[0], ToPixel(Rgb(255, 0, 0)));
  EXPECT_TRUE(picture == drawn);
  ASSERT_TRUE(store.Lend(picture, kW, kH));
  picture.Resize(0, 0);
  EXPECT_EQ(store.Tenant(), nullptr);

  // A second picture lent the memory sends the first out with its pixels.
  ASSERT_TRUE(store.Lend(picture, kW, kH));
  Draw(picture, 8);
  {
    Bitmap brief;
    ASSERT_TRUE(store.Lend(brief, kW, kH));
    brief.Fill(clBlack);
    EXPECT_EQ(store.Tenant(), &brief);
    EXPECT_FALSE(picture.Borrowed());
    EXPECT_TRUE(picture == Drawn(kW, kH, 8));
    store.Forget(brief);
  }
  EXPECT_EQ(store.Tenant(), nullptr);
  // Offered other memory, the picture there before keeps its pixels.
  ASSERT_TRUE(store.Lend(picture, kW, kH));
  Draw(picture, 9);
  std::vector<std::uint32_t> other(kW * kH, 0);
  store.Offer(other.data(), kW, kH);
  EXPECT_EQ(store.Tenant(), nullptr);
  EXPECT_TRUE(picture == Drawn(kW, kH, 9));
}

// A screen of forms over the full-screen picture fond, which shares the window's memory.
class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    main_.SetBounds(0, 0, kW, kH);
    main_.SetColor(0x00102030);
    fond_.SetBounds(0, 0, kW, kH);
    fond_.ShareScreen(store_);
    square_.SetBounds(20, 90, 16, 16);
    square_.SetPicture(Bitmap(16, 16, clBlack));
    arrow_.SetBounds(150, 40, 30, 30);
    arrow_.SetTransparent(true);
    Bitmap arrow(30, 30, Rgb(255, 0, 255));
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30 - y; ++x) arrow.SetPixel(x, y, Rgb(240, 240, 240));
    arrow_.SetPicture(arrow);
    bar_.SetBounds(30, 0, 120, 24);
    bar_.SetColor(0x00404040);
    bar_.SetAlphaBlendValue(192);
  }
  void DrawFond(std::uint32_t seed) { Draw(fond_.NewPicture(kW, kH, std::nullopt), seed); }
  bool OnScreen() const { return store_->Tenant() == &fond_.Picture(); }
  static int Differing(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int wrong = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) wrong += (a.Row(y)[x] ^ b.Row(y)[x]) & 0xFFFFFF ? 1 : 0;
    return wrong;
  }

  std::shared_ptr<BackingStore> store_ = std::make_shared<BackingStore>();
  Form main_, bar_;
  Image fond_{&main_}, square_{&main_}, arrow_{&main_};
};

// The painter on memory standing in for the window's, with what it sends kept as the display.
class SharedScreen : public Screen {
 protected:
  void Present(bool full = false) {
    sent_ = painter_.Paint(painter_.Build({&main_, &bar_}), window_, full,
                           [&](const std::vector<Rect>& areas) {
                             for (const Rect& r : areas) Blit(window_, {0, 0}, display_, r);
                           });
  }
  // The display shows the reference composition, and the window's memory holds exactly the
  // picture's pixels while the picture lives there.
  void ExpectScreen(const char* step) {
    EXPECT_EQ(Differing(display_, ComposeScreen({&main_, &bar_}, kW, kH)), 0) << step;
    if (OnScreen()) {
      EXPECT_EQ(Differing(window_, fond_.Picture()), 0) << step;
    }
  }

  Bitmap window_{kW, kH, Rgb(1, 2, 3)}, display_{kW, kH, Rgb(4, 5, 6)};
  WindowPainter painter_{store_};
  std::vector<Rect> sent_;
};

TEST_F(SharedScreen, WindowShowsTheCompositionAndThePictureWhatWasDrawn) {
  Present(true);
  DrawFond(1);
  EXPECT_TRUE(OnScreen());
  Present();
  ExpectScreen("first test");
  EXPECT_TRUE(fond_.Picture() == Drawn(kW, kH, 1));  // also under the bar, square and arrow

  square_.SetPosition(60, 90);
  Present();
  ExpectScreen("square moved");
  bar_.SetColor(0x00804020);
  Present();
  ExpectScreen("bar changed");
  // Reading the picture under the bar changes nothing: the next frame sends nothing.
  EXPECT_EQ(fond_.Picture().GetPixel(40, 10), FromPixel(Drawn(kW, kH, 1).Row(10)[40]));
  Present();
  EXPECT_TRUE(sent_.empty());
  ExpectScreen("after a read under the bar");

  // A partial edit under the bar and the arrow, then the bar hidden.
  {
    Bitmap& b = fond_.EditPicture();
    for (int x = 0; x < kW; ++x) b.Row(12)[x] = b.Row(50)[x] = 0x00FFFF00;
  }
  Present();
  ExpectScreen("partial edit");
  bar_.Hide();
  arrow_.Hide();
  Present();
  ExpectScreen("bar and arrow hidden");
  bar_.Show();
  arrow_.Show();
  Present();
  ExpectScreen("bar and arrow back");

  // Hidden (another screen shows), the picture keeps its pixels; shown again, and redrawn.
  Bitmap expected = Drawn(kW, kH, 1);
  for (int x = 0; x < kW; ++x) expected.Row(12)[x] = expected.Row(50)[x] = 0x00FFFF00;
  fond_.Hide();
  Present();
  ExpectScreen("picture hidden");
  EXPECT_FALSE(OnScreen());
  EXPECT_TRUE(fond_.Picture() == expected);
  fond_.Show();
  Present();
  ExpectScreen("picture shown again");
  DrawFond(2);
  Present();
  ExpectScreen("second test");
  fond_.SetPicture(Drawn(kW, kH, 3));
  Present();
  ExpectScreen("picture replaced");
  DrawFond(4);
  Present();
  ExpectScreen("third test");

  // Drawn while hidden (another screen shows), the picture draws in memory of its own: the
  // window's pixels keep what they showed even before the next frame. Shown, it reads as drawn;
  // drawn again while visible, it moves back into the window's pixels.
  fond_.Hide();
  Present();
  DrawFond(9);
  EXPECT_FALSE(OnScreen());
  ExpectScreen("drawn while hidden, before the next frame");
  fond_.Show();
  Present();
  ExpectScreen("drawn while hidden, then shown");
  EXPECT_TRUE(fond_.Picture() == Drawn(kW, kH, 9));
  DrawFond(10);
  EXPECT_TRUE(OnScreen());
  Present();
  ExpectScreen("drawn while visible again");

  // Drawn while hidden and emptied again, as the gallery's preparation does: the window goes
  // on showing what it showed.
  fond_.Hide();
  Present();
  DrawFond(8);
  ExpectScreen("drawn while hidden, not emptied yet");
  fond_.ClearPicture();
  Present();
  ExpectScreen("drawn while hidden");
}

// Under a layer, a plain area of the picture and one with a single other pixel (at a corner of
// the area, or in its last band of rows) both come back exactly, frame after frame.
TEST_F(SharedScreen, PlainAndNearlyPlainAreasUnderLayersComeBackExactly) {
  Image surface{&main_};  // a tall layer, as a touch test's surface, drawn in bands of rows
  surface.SetBounds(10, 8, 170, 140);
  surface.SetPicture(Bitmap(170, 140, Rgb(0, 128, 64)));
  const struct {
    const char* name;
    std::vector<Point> odd;
  } cases[] = {
      {"plain everywhere", {}},
      {"first pixel under the bar", {{30, 0}}},
      {"last pixel under the bar", {{149, 23}}},
      {"last pixel under the square, first under the arrow", {{35, 105}, {150, 40}}},
      {"last pixel under the surface", {{179, 147}}},
      {"a pixel in the surface's middle", {{95, 80}}},
  };
  Present(true);
  for (const auto& c : cases) {
    Bitmap& b = fond_.NewPicture(kW, kH, Rgb(0, 0, 128));
    for (const Point& p : c.odd) b.SetPixel(p.X, p.Y, Rgb(255, 255, 0));
    ASSERT_TRUE(OnScreen()) << c.name;
    Present();
    ExpectScreen(c.name);
    square_.SetLeft(square_.Left() + 3);
    Present();
    ExpectScreen(c.name);
    EXPECT_EQ(fond_.Picture().GetPixel(0, 0), Rgb(0, 0, 128)) << c.name;
    for (const Point& p : c.odd) EXPECT_EQ(fond_.Picture().GetPixel(p.X, p.Y), Rgb(255, 255, 0));
  }
}

// The real presenter on SDL's window-less driver, whose window pixels are plain memory: when
// the window's pixels go (resized, or the presenter closed), the picture keeps its pixels.
class SdlScreen : public Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("store", 0, 0, kW, kH, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    presenter_ = MakeSurfacePresenter(window_, store_);
    ASSERT_NE(presenter_, nullptr);
  }
  void TearDown() override {
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  void Present(bool full = false) { presenter_->Present({&main_, &bar_}, full); }
  // The window back to its own size (its event handled), and fond drawn onto it again.
  void BackToSizeAndDraw(std::uint32_t seed) {
    SDL_SetWindowSize(window_, kW, kH);
    presenter_->WindowResized();
    Present();
    DrawFond(seed);
    ASSERT_TRUE(OnScreen());
    Present();
  }
  // The window's pixels: the picture's while it lives there, else the composition.
  void ExpectWindow(const char* step) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    ASSERT_NE(s, nullptr);
    Bitmap shown(s->w, s->h);
    for (int y = 0; y < s->h; ++y)
      std::memcpy(shown.Row(y), static_cast<const char*>(s->pixels) + std::size_t(y) * s->pitch,
                  std::size_t(s->w) * 4);
    const Bitmap want = OnScreen() ? fond_.Picture() : ComposeScreen({&main_, &bar_}, s->w, s->h);
    EXPECT_EQ(Differing(shown, want), 0) << step;
  }

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
};

TEST_F(SdlScreen, PictureKeepsItsPixelsWhenTheWindowsPixelsGo) {
  Present(true);
  DrawFond(5);
  ASSERT_TRUE(OnScreen());
  Present();
  ExpectWindow("first test");
  // Resized, with the event handled before the next frame.
  SDL_SetWindowSize(window_, kW + 10, kH);
  presenter_->WindowResized();
  EXPECT_FALSE(OnScreen());
  EXPECT_TRUE(fond_.Picture() == Drawn(kW, kH, 5));
  Present();
  ExpectWindow("resized");
  ASSERT_NO_FATAL_FAILURE(BackToSizeAndDraw(6));
  ExpectWindow("back to size");
  // Resized with a frame (the square moved) before the event: SDL refuses the old pixels,
  // which are still there to be copied from.
  SDL_SetWindowSize(window_, kW + 10, kH);
  square_.SetPosition(40, 90);
  Present();
  ExpectWindow("resized before the event");
  EXPECT_FALSE(OnScreen());
  EXPECT_TRUE(fond_.Picture() == Drawn(kW, kH, 6));
  // The presenter closed (the window moving to another monitor) while the picture is on it.
  ASSERT_NO_FATAL_FAILURE(BackToSizeAndDraw(7));
  presenter_.reset();
  EXPECT_FALSE(OnScreen());
  EXPECT_TRUE(fond_.Picture() == Drawn(kW, kH, 7));
}

}  // namespace
}  // namespace pb
