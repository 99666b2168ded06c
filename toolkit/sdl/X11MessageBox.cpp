// The message box of last resort, on Xlib alone.
#include "toolkit/sdl/X11MessageBox.h"

#include <algorithm>
#include <sstream>

#ifdef HAVE_X11_RESOURCES
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#endif

namespace pb {

#ifdef HAVE_X11_RESOURCES

namespace {

// Lays out, draws and runs a message box and returns the index of the chosen button. The Box
// constructor measures the text and fixes the whole geometry once; Run then blocks in the event
// loop until a key, a click or a close request decides. Draw and ButtonAt both take positions from
// ButtonLeft, so the drawn and the clickable buttons coincide. The result is -1 when there are no
// buttons, no display opens or X11 support is not built in.
constexpr int kMargin = 16, kGap = 12, kButtonPad = 10, kMinButton = 72, kWrapChars = 60;

// The text in lines of at most kWrapChars characters, broken at spaces and at its own breaks.
std::vector<std::string> Wrap(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
      // The 1 is the joining space: 54 characters and a word of 5 make exactly 60 and stay
      // together, a word of 6 starts a new line. A single word over the limit is not split but
      // gets a line to itself, and the box widens to fit it.
      if (!line.empty() && line.size() + 1 + word.size() > kWrapChars) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
    }
    // Also runs for a paragraph without words, so blank lines in the text survive.
    lines.push_back(line);
  }
  return lines;
}

class Box {
 public:
  Box(Display* d, const std::string& title, const std::string& text,
      const std::vector<std::string>& buttons)
      : d_(d), lines_(Wrap(text)), labels_(buttons) {
    const int screen = DefaultScreen(d_);
    font_ = XLoadQueryFont(d_, "fixed");
    // Without the font, 13 here, the 6 per character in TextWidth and the ascent of 10 in Draw
    // stand in for its metrics.
    lineHeight_ = font_ ? font_->ascent + font_->descent : 13;
    int width = 0;
    for (const std::string& line : lines_) width = std::max(width, TextWidth(line));
    int buttonsWidth = 0;
    for (const std::string& label : labels_) {
      buttonWidths_.push_back(std::max(kMinButton, TextWidth(label) + 2 * kButtonPad));
      // The gap counts only from the second button on: two of 72 take 72 + 12 + 72 = 156.
      buttonsWidth += buttonWidths_.back() + (buttonsWidth ? kGap : 0);
    }
    // With 360 of text above those two buttons, width_ is 360 + 32 = 392 and buttonsLeft_ is (392
    // - 156) / 2 = 118.
    width_ = std::max(width, buttonsWidth) + 2 * kMargin;
    buttonHeight_ = lineHeight_ + kButtonPad;
    buttonTop_ = kMargin + int(lines_.size()) * lineHeight_ + kGap;
    height_ = buttonTop_ + buttonHeight_ + kMargin;
    buttonsLeft_ = (width_ - buttonsWidth) / 2;
    const int x = (DisplayWidth(d_, screen) - width_) / 2,
              y = (DisplayHeight(d_, screen) - height_) / 2;
    window_ =
        XCreateSimpleWindow(d_, RootWindow(d_, screen), x, y, unsigned(width_), unsigned(height_),
                            1, BlackPixel(d_, screen), WhitePixel(d_, screen));
    XStoreName(d_, window_, title.c_str());
    XSizeHints* hints = XAllocSizeHints();
    // Equal minimum and maximum sizes ask the window manager for a fixed size; the layout is never
    // recomputed.
    hints->flags = PPosition | PMinSize | PMaxSize;
    hints->x = x, hints->y = y;
    hints->min_width = hints->max_width = width_;
    hints->min_height = hints->max_height = height_;
    XSetWMNormalHints(d_, window_, hints);
    XFree(hints);
    // Taking part in this protocol turns a close request into a ClientMessage that Run can answer,
    // instead of the window manager cutting the connection.
    close_ = XInternAtom(d_, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d_, window_, &close_, 1);
    XSelectInput(d_, window_,
                 ExposureMask | KeyPressMask | ButtonReleaseMask | StructureNotifyMask);
    gc_ = XCreateGC(d_, window_, 0, nullptr);
    XSetForeground(d_, gc_, BlackPixel(d_, screen));
    XSetBackground(d_, gc_, WhitePixel(d_, screen));
    if (font_) XSetFont(d_, gc_, font_->fid);
  }

  ~Box() {
    XFreeGC(d_, gc_);
    if (font_) XFreeFont(d_, font_);
    XDestroyWindow(d_, window_);
  }

  int Run(int escapeButton) {
    XMapRaised(d_, window_);
    for (;;) {
      XEvent e;
      XNextEvent(d_, &e);
      switch (e.type) {
        // Focus is set only once the window is mapped, since X rejects focusing a window that is
        // not viewable.
        case MapNotify: XSetInputFocus(d_, window_, RevertToParent, CurrentTime); break;
        case Expose:
          // A nonzero count means more Expose events follow, so one redraw serves the whole
          // series.
          if (e.xexpose.count == 0) Draw();
          break;
        case KeyPress:
          // A negative result keeps the loop going, so with a negative escapeButton the Escape key
          // does nothing, while a close request still returns that value.
          if (int pressed = Key(XLookupKeysym(&e.xkey, 0), escapeButton); pressed >= 0)
            return pressed;
          break;
        case ButtonRelease:
          if (int pressed = ButtonAt(e.xbutton.x, e.xbutton.y);
              e.xbutton.button == Button1 && pressed >= 0)
            return pressed;
          break;
        case ClientMessage:
          if (Atom(e.xclient.data.l[0]) == close_) return escapeButton;
          break;
        default: break;
      }
    }
  }

 private:
  int TextWidth(const std::string& s) const {
    return font_ ? XTextWidth(font_, s.c_str(), int(s.size())) : 6 * int(s.size());
  }

  int ButtonLeft(int i) const {
    int left = buttonsLeft_;
    for (int k = 0; k < i; ++k) left += buttonWidths_[std::size_t(k)] + kGap;
    return left;
  }

  int ButtonAt(int x, int y) const {
    // Ranges include the first pixel and exclude the one past the end; clicks in the gaps between
    // buttons give -1.
    if (y < buttonTop_ || y >= buttonTop_ + buttonHeight_) return -1;
    for (int i = 0; i < int(labels_.size()); ++i)
      if (x >= ButtonLeft(i) && x < ButtonLeft(i) + buttonWidths_[std::size_t(i)]) return i;
    return -1;
  }

  // Returns the chosen button, or -1 to go on waiting; keys that move the focus redraw first.
  int Key(KeySym key, int escapeButton) {
    const int n = int(labels_.size());
    switch (key) {
      case XK_Return:
      case XK_KP_Enter:
      case XK_space: return focus_;
      case XK_Escape: return escapeButton;
      case XK_Tab:
      case XK_Right:
      case XK_Down: focus_ = (focus_ + 1) % n; break;
      case XK_ISO_Left_Tab:
      case XK_Left:
      // Adding n before the modulo keeps the value from going negative: with 3 buttons, 0 becomes
      // (0 + 3 - 1) % 3 = 2. n is not zero because X11MessageBox turns away an empty list.
      case XK_Up: focus_ = (focus_ + n - 1) % n; break;
      default: return -1;
    }
    Draw();
    return -1;
  }

  void Draw() {
    XClearWindow(d_, window_);
    const int ascent = font_ ? font_->ascent : 10;
    for (std::size_t i = 0; i < lines_.size(); ++i)
      XDrawString(d_, window_, gc_, kMargin, kMargin + int(i) * lineHeight_ + ascent,
                  lines_[i].c_str(), int(lines_[i].size()));
    for (int i = 0; i < int(labels_.size()); ++i) {
      const int left = ButtonLeft(i), w = buttonWidths_[std::size_t(i)];
      // XDrawRectangle covers one pixel more than the width and height given. A button of 72 at
      // 118 spans 118 to 189, and its inner frame 120 to 187, two pixels in on each side.
      XDrawRectangle(d_, window_, gc_, left, buttonTop_, unsigned(w - 1),
                     unsigned(buttonHeight_ - 1));
      if (i == focus_)  // the focused button has a second frame inside the first
        XDrawRectangle(d_, window_, gc_, left + 2, buttonTop_ + 2, unsigned(w - 5),
                       unsigned(buttonHeight_ - 5));
      const std::string& label = labels_[std::size_t(i)];
      XDrawString(d_, window_, gc_, left + (w - TextWidth(label)) / 2,
                  buttonTop_ + kButtonPad / 2 + ascent, label.c_str(), int(label.size()));
    }
    XFlush(d_);
  }

  Display* d_;
  std::vector<std::string> lines_, labels_;
  std::vector<int> buttonWidths_;
  XFontStruct* font_ = nullptr;
  // Apart from focus_, which Key moves, these stay as the constructor computed them.
  int lineHeight_ = 0, width_ = 0, height_ = 0, buttonTop_ = 0, buttonHeight_ = 0, buttonsLeft_ = 0,
      focus_ = 0;
  Window window_ = 0;
  GC gc_ = nullptr;
  Atom close_ = None;
};

}  // namespace

int X11MessageBox(const std::string& title, const std::string& text,
                  const std::vector<std::string>& buttons, int escapeButton) {
  if (buttons.empty()) return -1;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return -1;
  int pressed;
  {
    // The inner scope makes ~Box free its font, graphics context and window while the connection
    // is still open.
    Box box(display, title, text, buttons);
    pressed = box.Run(escapeButton);
  }
  XCloseDisplay(display);
  return pressed;
}

#else

int X11MessageBox(const std::string&, const std::string&, const std::vector<std::string>&, int) {
  return -1;
}

#endif

}  // namespace pb
