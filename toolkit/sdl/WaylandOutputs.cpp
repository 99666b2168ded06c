// The Wayland compositor's outputs: name (wl_output version 4), position, size and scale.
#include "toolkit/sdl/PlatformOutputs.h"

#include <memory>

#ifdef PIXBROOK_HAVE_WAYLAND
#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#endif

namespace pb {

#ifdef PIXBROOK_HAVE_WAYLAND
namespace {

// Asks the compositor, over a connection of its own that is closed again before returning, what
// each wl_output announces. Global binds outputs as the registry lists them, and the listener
// callbacks write into the matching Facts through their data pointer. Events are dispatched only
// inside the two roundtrips in WaylandOutputs, so the Facts are copied out after those return.
struct Output {
  wl_output* Proxy = nullptr;
  PlatformOutput Facts;
};

void Geometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*,
              const char*, int32_t) {
  static_cast<Output*>(data)->Facts.X = x;
  static_cast<Output*>(data)->Facts.Y = y;
}
// An output may announce several modes; only the one flagged current sets the size.
void Mode(void* data, wl_output*, uint32_t flags, int32_t w, int32_t h, int32_t) {
  if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
  static_cast<Output*>(data)->Facts.Width = w;
  static_cast<Output*>(data)->Facts.Height = h;
}
void Done(void*, wl_output*) {}
void Scale(void* data, wl_output*, int32_t factor) {
  static_cast<Output*>(data)->Facts.Scale = factor > 0 ? factor : 1;
}
void Name(void* data, wl_output*, const char* name) {
  static_cast<Output*>(data)->Facts.Name = name;
}
void Description(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = {Geometry, Mode, Done, Scale, Name, Description};

void Global(void* data, wl_registry* registry, uint32_t id, const char* interface,
            uint32_t version) {
  if (std::strcmp(interface, wl_output_interface.name) != 0) return;
  auto& outputs = *static_cast<std::vector<std::unique_ptr<Output>>*>(data);
  // Allocated on its own because the listener keeps the raw pointer, which must stay valid while
  // the vector grows.
  auto o = std::make_unique<Output>();
  // Binding above the offered version is a protocol error, and kOutputListener has handlers up to
  // version 4 only. A compositor offering 3 is bound at 3 and never calls Name.
  o->Proxy = static_cast<wl_output*>(
      wl_registry_bind(registry, id, &wl_output_interface, std::min<uint32_t>(version, 4)));
  wl_output_add_listener(o->Proxy, &kOutputListener, o.get());
  outputs.push_back(std::move(o));
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

}  // namespace
#endif

std::vector<PlatformOutput> WaylandOutputs() {
  std::vector<PlatformOutput> result;
#ifdef PIXBROOK_HAVE_WAYLAND
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return result;
  std::vector<std::unique_ptr<Output>> outputs;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &outputs);
  wl_display_roundtrip(display);  // the globals
  // The binds are sent from Global during the first roundtrip, so their events can arrive only in
  // this second one.
  wl_display_roundtrip(display);  // each output's events
  for (auto& o : outputs) {
    result.push_back(o->Facts);
    wl_output_destroy(o->Proxy);
  }
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
#endif
  return result;
}

}  // namespace pb
