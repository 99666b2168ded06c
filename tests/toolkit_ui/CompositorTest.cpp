// Composition pixels: panels, clipping, colour keys, stretching, z-order, button glyphs,
// the overlay blend, and which layers keep their pictures between frames.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/frame/FrameBuilder.h"
#include "toolkit/raster/Canvas.h"
#include "toolkit/ui/Compositor.h"
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/Panel.h"
#include "toolkit/ui/RoundButton.h"

namespace pb {
namespace {

// Builds small forms, composes them in memory and compares the result pixel by pixel, mostly as
// strings with one letter per pixel. Picture turns such letters into test images and Rows turns
// composed pixels back into letters, so an expected screen can be read straight from the test. The
// blend tests work on bare bitmaps and pixel values instead. The LayerBuilder tests look at the
// layers handed on for drawing, above all at the revisions that tell whether a layer's pixels
// changed between two builds.
constexpr TColor kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255);
constexpr TColor kKey = Rgb(255, 0, 255), kGrey = 0x00222120;

// Draws rows of characters into a bitmap: '.' key, 'r' red, 'g' green, 'b' blue.
Bitmap Picture(std::initializer_list<const char*> rows) {
  // The first row sets the width, and that many characters are read from each row, so there must
  // be at least one row and no later row may be shorter.
  int h = int(rows.size()), w = int(std::string(*rows.begin()).size()), y = 0;
  Bitmap b(w, h);
  for (const char* row : rows) {
    for (int x = 0; x < w; ++x)
      b.SetPixel(x, y,
                 row[x] == 'r'   ? kRed
                 : row[x] == 'g' ? kGreen
                 : row[x] == 'b' ? kBlue
                                 : kKey);
    ++y;
  }
  return b;
}

// The rows of a composed region as the same characters ('k' black, 'w' white, '#' grey).
std::string Rows(const Bitmap& b, const Rect& r) {
  std::string out;
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) {
      TColor c = b.GetPixel(x, y);
      out += c == kRed      ? 'r'
             : c == kGreen  ? 'g'
             : c == kBlue   ? 'b'
             : c == kKey    ? '.'
             : c == clBlack ? 'k'
             : c == clWhite ? 'w'
             : c == kGrey   ? '#'
                            : '?';
    }
    out += '/';
  }
  return out;
}

// An 8 x 6 form whose bare area reads as 'k' in the expected strings. Shot composes the form anew
// on each call, so a test can change a control and take another shot.
struct Screen {
  Form form;
  Screen() { form.SetBounds(0, 0, 8, 6); }
  std::string Shot() { return Rows(ComposeForm(form), {0, 0, 8, 6}); }
};

TEST(Compositor, ChildrenAreClippedToTheirPanel) {
  Screen s;
  Panel panel(&s.form);
  panel.SetBounds(1, 1, 4, 3);
  panel.SetColor(kGrey);
  Image image(&panel);
  // Positions are relative to the panel: (2, 1) in a panel at (1, 1) is (3, 2) on the form. The
  // panel ends before column 5 and row 4, so only the top-left 2 x 2 pixels of the image remain.
  image.SetBounds(2, 1, 4, 4);
  image.SetPicture(Picture({"rrrr", "gggg", "bbbb", "rrrr"}));
  EXPECT_EQ(s.Shot(), "kkkkkkkk/k####kkk/k##rrkkk/k##ggkkk/kkkkkkkk/kkkkkkkk/");
}

TEST(Compositor, TransparentColourShowsWhatLiesBeneath) {
  Screen s;
  Panel panel(&s.form);
  panel.SetBounds(0, 0, 8, 6);
  panel.SetColor(clWhite);
  Image image(&panel);
  image.SetBounds(1, 1, 3, 3);
  image.SetTransparent(true);
  image.SetPicture(Picture({"r.r", ".g.", "..."}));  // bottom-left pixel is the key
  EXPECT_EQ(s.Shot(), "wwwwwwww/wrwrwwww/wwgwwwww/wwwwwwww/wwwwwwww/wwwwwwww/");
  // An explicit colour takes the place of the corner pixel's: red now lets the white panel
  // through, and the pixels that were see-through before are drawn as '.'.
  image.SetTransparentColor(kRed);
  EXPECT_EQ(s.Shot(), "wwwwwwww/ww.wwwww/w.g.wwww/w...wwww/wwwwwwww/wwwwwwww/");
}

TEST(Compositor, ImagesAreCutOrStretchedToTheirSize) {
  // Without stretching, a small control cuts the 2 x 2 picture and a large one leaves its spare
  // area showing the form. With stretching to 4 x 4, each source pixel fills a 2 x 2 block.
  struct Case {
    const char* name;
    bool stretch;
    int w, h;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      {"cut", false, 1, 2, "kkkkkkkk/krkkkkkk/kbkkkkkk/kkkkkkkk/kkkkkkkk/kkkkkkkk/"},
      {"smaller picture", false, 4, 3, "kkkkkkkk/krgkkkkk/kbrkkkkk/kkkkkkkk/kkkkkkkk/kkkkkkkk/"},
      {"doubled", true, 4, 4, "kkkkkkkk/krrggkkk/krrggkkk/kbbrrkkk/kbbrrkkk/kkkkkkkk/"},
  };
  // clang-format on
  for (const auto& c : cases) {
    Screen s;
    Image image(&s.form);
    image.SetBounds(1, 1, c.w, c.h);
    image.SetStretch(c.stretch);
    image.SetPicture(Picture({"rg", "br"}));
    EXPECT_EQ(s.Shot(), c.expected) << c.name;
  }
}

TEST(Compositor, LaterSiblingsAreDrawnOverEarlierOnesAndHiddenOnesNotAtAll) {
  Screen s;
  Image low(&s.form), high(&s.form), hidden(&s.form);
  low.SetBounds(0, 0, 3, 1);
  low.SetPicture(Picture({"rrr"}));
  high.SetBounds(1, 0, 3, 1);
  high.SetPicture(Picture({"ggg"}));
  hidden.SetBounds(0, 0, 8, 6);
  hidden.SetPicture(Bitmap(8, 6, kBlue));
  hidden.Hide();
  // Nine characters are the top row and its '/'. The hidden image was created last and covers the
  // whole form, so the row would be all blue if it were drawn.
  EXPECT_EQ(s.Shot().substr(0, 9), "rgggkkkk/");
  low.BringToFront();
  EXPECT_EQ(s.Shot().substr(0, 9), "rrrgkkkk/");
}

TEST(Compositor, RoundButtonDrawsTheGlyphOfItsStateCentred) {
  // Four 2 x 2 glyphs (normal, hover, pressed, disabled) in a 4 x 4 button at (1, 1).
  Screen s;
  Panel panel(&s.form);
  panel.SetBounds(0, 0, 8, 6);
  panel.SetColor(clWhite);
  RoundButton button(&panel);
  button.SetBounds(1, 1, 4, 4);
  // The 8 x 2 strip holds the four glyphs side by side, two columns each; the normal one is "rr"
  // over ".r". Centring leaves (4 - 2) / 2 = 1 pixel on each side, so the glyph starts at (2, 2)
  // on the form.
  button.SetGlyphs(Picture({"rrggbbr.", ".rggbb.r"}));  // key: bottom-left pixel
  EXPECT_EQ(s.Shot(), "wwwwwwww/wwwwwwww/wwrrwwww/wwwrwwww/wwwwwwww/wwwwwwww/");
  button.MouseEnter();
  EXPECT_EQ(s.Shot(), "wwwwwwww/wwwwwwww/wwggwwww/wwggwwww/wwwwwwww/wwwwwwww/");
  MouseEvent press;
  press.X = press.Y = 2;
  button.MouseDown(press);
  EXPECT_EQ(s.Shot(), "wwwwwwww/wwwwwwww/wwbbwwww/wwbbwwww/wwwwwwww/wwwwwwww/");
  // No release or leave event came before this, so the disabled glyph must win over a button that
  // is still hovered and pressed.
  button.SetEnabled(false);
  EXPECT_EQ(s.Shot(), "wwwwwwww/wwwwwwww/wwrwwwww/wwwrwwww/wwwwwwww/wwwwwwww/");
}

TEST(Compositor, OverlayBlendsWithItsOpacityRoundedToNearest) {
  struct Case {
    int alpha;
    std::uint8_t over, under, expected;
  };
  // clang-format off
  const Case cases[] = {
      {192, 0, 255, 63},    // (0 * 192 + 255 * 63 + 127) / 255 = 63.5 -> 63
      {192, 255, 0, 192},
      {192, 255, 255, 255},
      {192, 128, 64, 112},  // (24576 + 4032 + 127) / 255 = 112.6 -> 112
      {255, 10, 200, 10},
      {0, 10, 200, 200},
  };
  // clang-format on
  for (const auto& c : cases) {
    Bitmap under(3, 1, Rgb(c.under, c.under, c.under));
    // Green is 0 in the overlay while red and blue carry the case's value, so mixed-up channels
    // would give a wrong colour.
    Bitmap over(1, 1, Rgb(c.over, 0, c.over));
    // The one-pixel overlay goes to column 1 of three, which lets the last check see that column 0
    // is left alone.
    BlendOver(over, c.alpha, {1, 0}, under);
    int green = (c.under * (255 - c.alpha) + 127) / 255;  // the overlay's green is 0
    EXPECT_EQ(under.GetPixel(1, 0), Rgb(c.expected, green, c.expected))
        << c.alpha << " " << int(c.over) << " over " << int(c.under);
    EXPECT_EQ(under.GetPixel(0, 0), Rgb(c.under, c.under, c.under));
  }
}

// The division-free blend against the rounded division, for every pair of channel values, with
// different values in the three channels so that a carry between them would show.
TEST(Compositor, BlendPixelIsTheRoundedDivisionForEveryValue) {
  // Adding 127 before the truncating division rounds to nearest; 255 is odd, so there are no ties.
  // With o = 0 and u = 1, a = 127 gives (128 + 127) / 255 = 1, and a = 128 gives (127 + 127) / 255
  // = 0.
  auto channel = [](unsigned o, unsigned u, unsigned a) {
    return (o * a + u * (255 - a) + 127) / 255;
  };
  for (unsigned a : {0u, 1u, 64u, 127u, 128u, 192u, 254u, 255u})
    for (unsigned o = 0; o < 256; ++o)
      for (unsigned u = 0; u < 256; ++u) {
        // Red blends o over u, green blends u over o, and blue blends their complements, so one
        // call checks three different pairs.
        const std::uint32_t over = o << 16 | u << 8 | (255 - o),
                            under = u << 16 | o << 8 | (255 - u);
        const std::uint32_t want =
            channel(o, u, a) << 16 | channel(u, o, a) << 8 | channel(255 - o, 255 - u, a);
        ASSERT_EQ(BlendPixel(over, under, a), want) << a << " " << o << " " << u;
      }
}

TEST(Compositor, ScreenShowsTheBaseThenShowingOverlays) {
  Form main, bar;
  main.SetBounds(0, 0, 4, 3);
  main.SetColor(clWhite);
  bar.SetBounds(0, 0, 4, 1);
  bar.SetAlphaBlendValue(192);
  // The bar's own colour is black, so over white at opacity 192 it leaves (255 * 63 + 127) / 255 =
  // 63.
  EXPECT_EQ(ComposeScreen({&main, &bar}, 4, 3).GetPixel(0, 0), Rgb(63, 63, 63));
  EXPECT_EQ(ComposeScreen({&main, &bar}, 4, 3).GetPixel(0, 1), clWhite);
  bar.Hide();
  EXPECT_EQ(ComposeScreen({&main, &bar}, 4, 3).GetPixel(0, 0), clWhite);
  main.Hide();
  // With both forms hidden nothing is drawn, and the screen must still come out black rather than
  // keep old pixels.
  EXPECT_EQ(ComposeScreen({&main, &bar}, 4, 3), Bitmap(4, 3, clBlack));
}

TEST(Compositor, FormPixelsAreItsOwnNotBlended) {
  Form bar;
  bar.SetBounds(0, 0, 6, 2);
  bar.SetAlphaBlendValue(192);
  Image mark(&bar);
  mark.SetBounds(2, 1, 1, 1);
  mark.SetPicture(Bitmap(1, 1, kGreen));
  // PixelAt gives the form's own colours: the opacity of 192 applies only when the form is laid
  // over another on the screen.
  EXPECT_EQ(bar.PixelAt(0, 0), clBlack);
  EXPECT_EQ(bar.PixelAt(2, 1), kGreen);
  mark.SetPosition(3, 1);
  // The earlier reads must not leave an outdated picture behind: after the move the old place
  // shows the form again.
  EXPECT_EQ(bar.PixelAt(2, 1), clBlack);
  EXPECT_EQ(bar.PixelAt(3, 1), kGreen);
}

TEST(Compositor, LabelTextSitsWhereItsAlignmentPutsIt) {
  // The label's pixels equal the text drawn straight onto the same background.
  TFont font;
  font.Name = "Tahoma";
  font.Size = 12;
  font.Bold = true;
  font.Color = clWhite;
  for (TAlignment align : {TAlignment::LeftJustify, TAlignment::RightJustify, TAlignment::Center}) {
    Form form;
    form.SetBounds(0, 0, 240, 40);
    Panel panel(&form);
    panel.SetBounds(0, 0, 240, 40);
    panel.SetColor(kGrey);
    Label label(&panel);
    label.SetFont(font);
    label.SetTransparent(true);
    // With automatic sizing off the label keeps its width of 176, from which the spare room below
    // is worked out.
    label.SetAutoSize(false);
    label.SetBounds(20, 10, 176, 17);
    label.SetAlignment(align);
    label.SetCaption("X Y = 1919,1079");
    Bitmap expected(240, 40, kGrey);
    Canvas canvas(expected);
    canvas.Font = font;
    canvas.Brush.Style = BrushStyle::Clear;
    // The room left beside the text: none of it goes before left-aligned text, all of it before
    // right-aligned text and half of it before centred text.
    int spare = 176 - canvas.TextWidth(label.Caption());
    int x = align == TAlignment::LeftJustify    ? 0
            : align == TAlignment::RightJustify ? spare
                                                : spare / 2;
    canvas.TextOut(20 + x, 10, label.Caption());
    // Text that would stick out of the label is cut at its edges.
    for (int y = 0; y < 40; ++y)
      for (int xx = 0; xx < 240; ++xx)
        if (!Rect{20, 10, 196, 27}.Contains(xx, y)) expected.SetPixel(xx, y, kGrey);
    EXPECT_EQ(ComposeForm(form), expected) << int(align);
  }
}

// No caption and no transparency are set, so the 3 x 2 rectangle at (2, 1) must be plain white.
TEST(Compositor, OpaqueLabelFillsItsRectangleWithItsColour) {
  Form form;
  form.SetBounds(0, 0, 8, 6);
  Label label(&form);
  label.SetAutoSize(false);
  label.SetBounds(2, 1, 3, 2);
  label.SetColor(clWhite);
  EXPECT_EQ(Rows(ComposeForm(form), {0, 0, 8, 6}),
            "kkkkkkkk/kkwwwkkk/kkwwwkkk/kkkkkkkk/kkkkkkkk/kkkkkkkk/");
}

// Composing into a picture that held something else (larger, the same size, smaller, empty)
// leaves nothing of it.
TEST(Compositor, ComposingIntoAnOldPictureGivesTheFormAlone) {
  Screen s;
  Panel panel(&s.form);
  panel.SetBounds(1, 1, 4, 3);
  panel.SetColor(kGrey);
  const Bitmap expected = ComposeForm(s.form);
  for (Bitmap old : {Bitmap(12, 9, kRed), Bitmap(8, 6, kBlue), Bitmap(3, 2, kGreen), Bitmap()}) {
    // Composing gives the picture the form's size, so the old size is noted first for the failure
    // message.
    const int width = old.Width(), height = old.Height();
    ComposeForm(s.form, old);
    EXPECT_EQ(old, expected) << "over " << width << "x" << height;
  }
  EXPECT_EQ(Rows(expected, {0, 0, 8, 6}), "kkkkkkkk/k####kkk/k####kkk/k####kkk/kkkkkkkk/kkkkkkkk/");
}

// Revisions are compared between builds of one builder. A move changes only Dest, while a change
// inside a panel gives the panel's layer a new revision, because its children are drawn into that
// layer.
TEST(LayerBuilder, MovingAnImageKeepsItsPictureAndChangingAPanelChildRedrawsThePanel) {
  Form form;
  form.SetBounds(0, 0, 100, 100);
  Image fond(&form), square(&form);
  Panel panel(&form);
  Image thumb(&panel);
  fond.SetBounds(0, 0, 100, 100);
  fond.SetPicture(Bitmap(100, 100, kBlue));
  square.SetBounds(10, 10, 4, 4);
  square.SetPicture(Bitmap(4, 4, clBlack));
  panel.SetBounds(50, 50, 20, 20);
  thumb.SetBounds(0, 0, 5, 5);
  LayerBuilder builder;
  auto before = builder.Build(form);
  // Three layers for four controls: fond, square and panel, in creation order; thumb is part of
  // the panel's.
  ASSERT_EQ(before.size(), 3u);
  square.SetPosition(40, 12);
  auto moved = builder.Build(form);
  EXPECT_EQ(moved[0].Revision, before[0].Revision);  // fond: no new upload
  EXPECT_EQ(moved[1].Revision, before[1].Revision);
  EXPECT_EQ(moved[1].Dest, (Rect{40, 12, 44, 16}));
  EXPECT_EQ(moved[2].Revision, before[2].Revision);
  thumb.SetPosition(1, 0);
  auto changed = builder.Build(form);
  EXPECT_NE(changed[2].Revision, before[2].Revision);
  EXPECT_EQ(changed[0].Revision, before[0].Revision);
  // Asking for the picture to edit already counts as a change, even though nothing is written to
  // it here.
  fond.EditPicture();
  EXPECT_NE(builder.Build(form)[0].Revision, before[0].Revision);
}

TEST(LayerBuilder, ImagesAreLayersOfTheirOwnPicturesWithTheirKey) {
  Form form;
  form.SetBounds(0, 0, 100, 100);
  Image arrow(&form), empty(&form), hidden(&form);
  arrow.SetBounds(5, 6, 64, 100);
  arrow.SetTransparent(true);
  arrow.SetPicture(Bitmap(64, 100, kKey));
  empty.SetBounds(0, 0, 10, 10);
  hidden.SetBounds(0, 0, 10, 10);
  hidden.SetPicture(Bitmap(10, 10));
  hidden.Hide();
  LayerBuilder builder;
  auto layers = builder.Build(form);
  // An image without a picture and a hidden one give no layer, so only arrow is left.
  ASSERT_EQ(layers.size(), 1u);
  // The layer points at the image's own picture instead of a copy, so the image must outlive the
  // layers built from it.
  EXPECT_EQ(layers[0].Pixels, &arrow.Picture());
  EXPECT_EQ(layers[0].Dest, (Rect{5, 6, 69, 106}));
  // No transparent colour was set, so the key comes from the picture itself, and the layer holds
  // it in pixel form rather than as a TColor.
  EXPECT_EQ(layers[0].Key, ToPixel(kKey));
}

}  // namespace
}  // namespace pb
