// Finding a window manager on X11: one that follows the desktop conventions names its
// checking window in the root window's _NET_SUPPORTING_WM_CHECK property.
#include "toolkit/sdl/WindowManager.h"

#include <SDL.h>

#include <cstring>

#ifdef HAVE_X11_WINDOW_MANAGER_CHECK
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace pb {

namespace {

bool X11WindowManager() {
#ifdef HAVE_X11_WINDOW_MANAGER_CHECK
  Display* display = XOpenDisplay(nullptr);
  if (!display) return true;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  bool found = false;
  if (check != None) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &value) == Success)
      found = type == XA_WINDOW && count == 1;
    if (value) XFree(value);
  }
  XCloseDisplay(display);
  return found;
#else
  return true;
#endif
}

}  // namespace

bool WindowManagerRunning() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return !(driver && std::strcmp(driver, "x11") == 0) || X11WindowManager();
}

}  // namespace pb
