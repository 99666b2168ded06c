// XRandR's active outputs: name, position and size of their CRTC, EDID property.
#include "toolkit/sdl/PlatformOutputs.h"

#ifdef PIXBROOK_HAVE_XRANDR
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#endif

namespace pb {

#ifdef PIXBROOK_HAVE_XRANDR
namespace {

// Lists the monitors the X server is driving, over a display connection opened and closed within
// one call. X11Outputs checks for XRandR and fetches the screen resources, AddOutputs turns them
// into records, and OutputEdid adds the raw EDID bytes to each record. A failure on the way to the
// resources gives an empty list, while an output whose details cannot be read is left out.
std::vector<std::uint8_t> OutputEdid(Display* display, RROutput output) {
  // True looks the atom up without creating it, so None means no client or driver has defined EDID
  // here.
  Atom edidAtom = XInternAtom(display, "EDID", True);
  if (edidAtom == None) return {};
  unsigned char* data = nullptr;
  Atom type;
  int format;
  unsigned long count = 0, left = 0;
  std::vector<std::uint8_t> edid;
  // The length counts 32-bit units, so at most 1024 bytes are read. Only with format 8 does count
  // mean bytes.
  if (XRRGetOutputProperty(display, output, edidAtom, 0, 256, False, False, AnyPropertyType, &type,
                           &format, &count, &left, &data) == Success &&
      data && format == 8)
    edid.assign(data, data + count);
  if (data) XFree(data);
  return edid;
}

void AddOutputs(Display* display, XRRScreenResources* res, std::vector<PlatformOutput>& out) {
  for (int i = 0; i < res->noutput; ++i) {
    XRROutputInfo* info = XRRGetOutputInfo(display, res, res->outputs[i]);
    if (!info) continue;
    // A connected output that is switched off has no CRTC, hence no position or size to report.
    if (info->connection == RR_Connected && info->crtc) {
      if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, res, info->crtc)) {
        PlatformOutput o;
        o.Name = std::string(info->name, info->nameLen);
        o.X = crtc->x, o.Y = crtc->y, o.Width = int(crtc->width), o.Height = int(crtc->height);
        o.Edid = OutputEdid(display, res->outputs[i]);
        out.push_back(std::move(o));
        XRRFreeCrtcInfo(crtc);
      }
    }
    XRRFreeOutputInfo(info);
  }
}

}  // namespace
#endif

std::vector<PlatformOutput> X11Outputs() {
  std::vector<PlatformOutput> outputs;
#ifdef PIXBROOK_HAVE_XRANDR
  Display* display = XOpenDisplay(nullptr);
  if (!display) return outputs;
  int eventBase, errorBase;
  if (XRRQueryExtension(display, &eventBase, &errorBase)) {
    Window root = DefaultRootWindow(display);
    // The Current call returns what the server already knows, without a slow probe of the
    // hardware.
    if (XRRScreenResources* res = XRRGetScreenResourcesCurrent(display, root)) {
      AddOutputs(display, res, outputs);
      XRRFreeScreenResources(res);
    }
  }
  XCloseDisplay(display);
#endif
  return outputs;
}

}  // namespace pb
