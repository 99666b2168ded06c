// Drives the real window when the end-to-end smoke script runs it under a display (skipped
// otherwise): writes the software compositor's picture of each state and logs every event,
// so the script can compare screenshots with the reference and check event positions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "toolkit/base/Clock.h"
#include "toolkit/base/Timer.h"
#include "toolkit/frame/FrameBuilder.h"
#include "toolkit/imagefile/PngFile.h"
#include "toolkit/platform/Application.h"
#include "toolkit/ui/Compositor.h"
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/Panel.h"
#include "toolkit/ui/RoundButton.h"

namespace pb {
namespace {

// Every pixel differs from its neighbours, so a shift by one pixel anywhere shows.
Bitmap Pattern(int w, int h) {
  // The lowest byte flips with the parity of x + y, so side neighbours always differ there.
  // Diagonal neighbours share it, but their top bytes differ, by 20 or by 6 modulo 256.
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.Row(y)[x] = std::uint32_t((x * 7 + y * 13) & 0xFF) << 16 |
                    std::uint32_t((x ^ y) & 0xFF) << 8 | std::uint32_t((x + y) & 1 ? 0xFF : 0x00);
  return b;
}

// A 64 x 100 arrow on a magenta key colour.
Bitmap Arrow() {
  Bitmap b(64, 100, Rgb(255, 0, 255));
  // The arrow points right: row 50 is filled up to x = 60, row 25 up to 30 and row 0 only at x =
  // 0. Multiplying by 60 before the integer division by 50 keeps the slope; 60 / 50 alone would
  // give 1.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 64; ++x)
      if (x <= 60 - std::abs(y - 50) * 60 / 50) b.SetPixel(x, y, Rgb(240, 240, 240));
  return b;
}

// Four 40 x 40 discs (normal, hover, pressed, disabled) on a key colour.
Bitmap Glyphs() {
  const TColor fills[4] = {Rgb(200, 0, 0), Rgb(0, 200, 0), Rgb(0, 0, 200), Rgb(90, 90, 90)};
  Bitmap b(160, 40, Rgb(1, 2, 3));
  // Doubled coordinates keep the disc's centre, 19.5, in whole numbers. The radius of 20 becomes
  // 40, so pixel (0, 19) is inside with 1521 + 1 <= 1600 and the corner (0, 0) is outside with
  // 3042.
  for (int i = 0; i < 4; ++i)
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        if ((2 * x - 39) * (2 * x - 39) + (2 * y - 39) * (2 * y - 39) <= 40 * 40)
          b.SetPixel(i * 40 + x, y, fills[i]);
  return b;
}

// Two forms and their controls, laid out for a given screen size. Parents are declared before
// their children, so they are built first and destroyed last. Children hold on to the addresses
// given here, so a Scene is built in place and not copied.
struct Scene {
  Form main, bar;
  Image fond{&main}, square{&main}, arrow{&main};
  Panel panel{&main};
  Label caption{&panel};
  RoundButton button{&panel};
  Label title{&bar};

  Scene(int w, int h) {
    main.SetBounds(0, 0, w, h);
    fond.SetBounds(0, 0, w, h);
    fond.SetPicture(Pattern(w, h));
    square.SetBounds(100, 200, 32, 32);
    square.SetPicture(Bitmap(32, 32, clBlack));
    arrow.SetBounds(w - 100, h / 2, 64, 100);
    arrow.SetTransparent(true);
    arrow.SetPicture(Arrow());
    panel.SetBounds(200, 300, 300, 200);
    panel.SetColor(0x00222120);
    caption.SetPosition(20, 20);
    caption.SetColor(0x00222120);
    caption.SetCaption("Settings");
    // Relative to the panel, which puts the button at (430, 320) on the screen.
    button.SetBounds(230, 20, 44, 44);
    button.SetGlyphs(Glyphs());
    bar.SetBounds(0, 0, w, 60);
    bar.SetAlphaBlendValue(192);
    title.SetPosition(16, 19);
    title.SetTransparent(true);
    title.SetCaption("Smoke test");
  }
  // The bar comes last so that it is blended over main, in the same order as the forms are added
  // to the application. It stays in the list when hidden and then adds nothing.
  Bitmap Screen(int w, int h) const { return ComposeScreen({&main, &bar}, w, h); }
};

TEST(WindowSmoke, RunsUnderADisplay) {
  const char* dir = std::getenv("PIXBROOK_WINDOW_SMOKE");
  if (!dir) GTEST_SKIP() << "run by tests/e2e/toolkit_smoke.sh under a display";
  std::string out = dir, error;
  std::ofstream log(out + "/events.log");
  Application app;
  std::int64_t started = MonotonicMs();
  ASSERT_TRUE(app.Start(error)) << error;
  ASSERT_TRUE(app.OpenWindow("Pixbrook smoke", error)) << error;
  log << "opened in " << MonotonicMs() - started << " ms" << std::endl;
  log << "presenter " << app.PresenterName() << std::endl;
  // The size is known only once the window is open, and both the scene and every snapshot use it.
  const int w = app.ScreenWidth(), h = app.ScreenHeight();
  Scene s(w, h);
  app.AddForm(s.main);
  app.AddForm(s.bar);
  // std::endl flushes each line, so a reader of the log sees an event while the test is still
  // running.
  auto say = [&log](const std::string& line) { log << line << std::endl; };
  auto pos = [](const MouseEvent& e) { return std::to_string(e.X) + " " + std::to_string(e.Y); };
  // Composed from the scene's present state, not read back from the window. A failed write ends
  // only this lambda, and the test goes on.
  auto snapshot = [&](const std::string& name) {
    ASSERT_TRUE(WritePng(out + "/" + name + ".png", s.Screen(w, h), error)) << error;
  };
  s.fond.OnMouseUp = [&](const MouseEvent& e) {
    say("fond up " + std::to_string(int(e.Button)) + " " + pos(e));
  };
  s.arrow.OnMouseUp = [&](const MouseEvent& e) { say("arrow up " + pos(e)); };
  s.button.OnClick = [&] { say("button click"); };
  s.bar.OnMouseMove = [&](const MouseEvent& e) {
    TColor c = s.bar.PixelAt(e.X, e.Y);
    say("bar move " + pos(e) + " rgb " + std::to_string(RedOf(c)) + "," +
        std::to_string(GreenOf(c)) + "," + std::to_string(BlueOf(c)));
  };
  s.main.OnClose = [&] { say("close"); };
  // Shared by both forms, so the keys work whichever of them receives the event.
  auto onKey = [&](const KeyEvent& e) {
    say("key " + std::to_string(int(e.Code)));
    if (e.Code == Key::M) {
      s.square.SetPosition(400, 200);
      // The picture is written before its log line, so whoever waits for "moved" finds the file
      // finished. The bar's case keeps the same order.
      snapshot("moved");
      say("moved");
    } else if (e.Code == Key::B) {
      s.bar.Hide();
      snapshot("nobar");
      say("bar hidden");
    } else if (e.Code == Key::Escape) {
      app.Terminate();
    }
  };
  s.main.OnKeyDown = onKey;
  s.bar.OnKeyDown = onKey;
  app.OnFrame = [&](const FrameTiming& t) {
    say("frame uploads " + std::to_string(t.PictureUploads) + " redrawn " +
        std::to_string(t.RedrawnPixels) + " ms " + std::to_string(t.PresentedMs - t.ComposedMs));
  };
  snapshot("start");
  say("size " + std::to_string(w) + "x" + std::to_string(h));
  // Blocks until Terminate, which the Escape key calls; "ended" in the log shows that the loop
  // returned.
  app.Run();
  say("ended");
}

}  // namespace
}  // namespace pb
