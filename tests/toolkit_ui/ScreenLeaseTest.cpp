// A full-screen picture that lives in the window's own pixels: the window always shows the
// reference composition, the picture always reads as what was drawn on it (also under what
// covers it on the screen), and it keeps its pixels when the window's pixels go away.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/frame/FrameBuilder.h"
#include "toolkit/raster/ScreenLease.h"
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

// The lease alone, on memory standing in for the window's.
TEST(ScreenLease, PictureMovesInAtTheOfferedSizeAndKeepsItsPixelsOnTheWayOut) {
  std::vector<std::uint32_t> window(kW * kH, 0x123456);
  auto lease = std::make_shared<ScreenLease>();
  lease->Offer(window.data(), kW, kH);
  Bitmap picture;
  picture.ShareScreen(lease);
  picture.Allocate(kW / 2, kH);
  EXPECT_FALSE(picture.OnScreen());
  picture.Allocate(kW, kH);
  ASSERT_TRUE(picture.OnScreen());
  EXPECT_EQ(picture.Data(), window.data());
  EXPECT_EQ(lease->Tenant(), &picture);
  Draw(picture, 7);
  const Bitmap drawn = Drawn(kW, kH, 7);
  EXPECT_TRUE(picture == drawn);

  // Something drawn over it on the screen does not show in the picture.
  auto drawOver = [&](const Rect& r) {
    lease->Cover(r);
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) window[y * kW + x] = 0xFF00FF;
  };
  drawOver({10, 20, 60, 50});
  drawOver({40, 30, 90, 80});   // overlapping the first
  const Bitmap copy = picture;  // a copy reads through the covers and owns its pixels
  EXPECT_TRUE(copy == drawn);
  EXPECT_NE(copy.Data(), window.data());
  EXPECT_EQ(lease->TakeRestored().size(), 2u);

  drawOver({0, 0, kW, 10});
  Bitmap moved = std::move(picture);  // a moved-from tenant still lives on the screen
  EXPECT_TRUE(picture.OnScreen());
  EXPECT_FALSE(moved.OnScreen());
  EXPECT_TRUE(moved == drawn);

  drawOver({5, 5, 25, 25});
  lease->Withdraw();
  EXPECT_FALSE(picture.OnScreen());
  EXPECT_EQ(lease->Tenant(), nullptr);
  EXPECT_TRUE(picture == drawn);
  std::fill(window.begin(), window.end(), 0u);
  EXPECT_TRUE(picture == drawn);

  // Copied into at the window's size it stays there; resized to another size, or replaced by
  // a picture moved into it, it leaves without copying; destroyed, it leaves.
  lease->Offer(window.data(), kW, kH);
  picture.Resize(kW, kH, Rgb(255, 0, 0));
  ASSERT_TRUE(picture.OnScreen());
  EXPECT_EQ(window[0], ToPixel(Rgb(255, 0, 0)));
  picture = drawn;
  ASSERT_TRUE(picture.OnScreen());
  EXPECT_EQ(window[kW + 1], drawn.Row(1)[1]);
  picture.Resize(0, 0);
  EXPECT_FALSE(picture.OnScreen());
  picture.Allocate(kW, kH);
  picture = Bitmap(drawn);
  EXPECT_FALSE(picture.OnScreen());
  EXPECT_TRUE(picture == drawn);
  picture = drawn;
  {
    // A second picture moving in sends the first out with its pixels.
    Bitmap brief;
    brief.ShareScreen(lease);
    brief.Resize(kW, kH, clBlack);
    EXPECT_EQ(lease->Tenant(), &brief);
    EXPECT_FALSE(picture.OnScreen());
    EXPECT_TRUE(picture == drawn);
  }
  EXPECT_EQ(lease->Tenant(), nullptr);
}

// The real presenter on SDL's window-less driver, whose window pixels are plain memory.
class SharedScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("lease", 0, 0, kW, kH, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    presenter_ = MakeSurfacePresenter(window_, lease_);
    ASSERT_NE(presenter_, nullptr);
    main_.SetBounds(0, 0, kW, kH);
    main_.SetColor(0x00102030);
    fond_.SetBounds(0, 0, kW, kH);
    fond_.ShareScreen(lease_);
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
  void TearDown() override {
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void DrawFond(std::uint32_t seed) {
    Bitmap& b = fond_.EditPicture();
    b.Allocate(kW, kH);
    Draw(b, seed);
  }
  void Present(bool full = false) { presenter_->Present({&main_, &bar_}, full); }
  // The window back to its own size (its event handled), and fond drawn onto it again.
  void BackToSizeAndDraw(std::uint32_t seed) {
    SDL_SetWindowSize(window_, kW, kH);
    presenter_->WindowResized();
    Present();
    DrawFond(seed);
    ASSERT_TRUE(fond_.Picture().OnScreen());
    Present();
  }
  // The window's pixels equal the reference composition. They are read first: composing the
  // reference reads the picture, which puts back its pixels under what covers it.
  void ExpectScreen(const char* step) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    ASSERT_NE(s, nullptr);
    Bitmap shown(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
      auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(s->pixels) +
                                                         std::size_t(y) * s->pitch);
      for (int x = 0; x < s->w; ++x) shown.Row(y)[x] = row[x] & 0xFFFFFF;
    }
    const Bitmap want = ComposeScreen({&main_, &bar_}, s->w, s->h);
    int wrong = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) wrong += shown.Row(y)[x] != want.Row(y)[x];
    EXPECT_EQ(wrong, 0) << step;
  }

  std::shared_ptr<ScreenLease> lease_ = std::make_shared<ScreenLease>();
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  Form main_, bar_;
  Image fond_{&main_}, square_{&main_}, arrow_{&main_};
};

TEST_F(SharedScreen, WindowShowsTheCompositionAndThePictureWhatWasDrawn) {
  Present(true);
  DrawFond(1);
  EXPECT_TRUE(fond_.Picture().OnScreen());
  Present();
  ExpectScreen("first test");
  EXPECT_TRUE(fond_.Picture() == Drawn(kW, kH, 1));  // also under the bar, square and arrow

  square_.SetPosition(60, 90);
  Present();
  ExpectScreen("square moved");
  bar_.SetColor(0x00804020);
  Present();
  ExpectScreen("bar changed");
  EXPECT_EQ(fond_.Picture().GetPixel(40, 10), FromPixel(Drawn(kW, kH, 1).Row(10)[40]));
  Present();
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
  EXPECT_FALSE(fond_.Picture().OnScreen());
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
  EXPECT_FALSE(fond_.Picture().OnScreen());
  ExpectScreen("drawn while hidden, before the next frame");
  fond_.Show();
  Present();
  ExpectScreen("drawn while hidden, then shown");
  EXPECT_TRUE(fond_.Picture() == Drawn(kW, kH, 9));
  DrawFond(10);
  EXPECT_TRUE(fond_.Picture().OnScreen());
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

TEST_F(SharedScreen, PictureKeepsItsPixelsWhenTheWindowsPixelsGo) {
  Present(true);
  DrawFond(5);
  Present();
  // Resized, with the event handled before the next frame.
  SDL_SetWindowSize(window_, kW + 10, kH);
  presenter_->WindowResized();
  EXPECT_FALSE(fond_.Picture().OnScreen());
  EXPECT_TRUE(fond_.Picture() == Drawn(kW, kH, 5));
  Present();
  ExpectScreen("resized");
  ASSERT_NO_FATAL_FAILURE(BackToSizeAndDraw(6));
  ExpectScreen("back to size");
  // Resized with a frame before the event: SDL refuses the old pixels, which are still there
  // to be copied from.
  SDL_SetWindowSize(window_, kW + 10, kH);
  Present();
  ExpectScreen("resized before the event");
  EXPECT_FALSE(fond_.Picture().OnScreen());
  EXPECT_TRUE(fond_.Picture() == Drawn(kW, kH, 6));
  // The presenter closed (the window moving to another monitor) while the picture is on it.
  ASSERT_NO_FATAL_FAILURE(BackToSizeAndDraw(7));
  presenter_.reset();
  EXPECT_FALSE(fond_.Picture().OnScreen());
  EXPECT_TRUE(fond_.Picture() == Drawn(kW, kH, 7));
}

}  // namespace
}  // namespace pb
