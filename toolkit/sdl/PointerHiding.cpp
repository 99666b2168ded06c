// Hiding the mouse pointer while it rests, so that it covers none of the pixels under it.
#include <SDL.h>

#include "toolkit/sdl/ApplicationImpl.h"

namespace pb {

// Shows the pointer when it moves and hides it when the idle timer fires, reporting only real
// changes to OnPointerShown.
void Application::Impl::ShowPointer(bool visible) {
  if (visible == pointerShown) return;
  pointerShown = visible;
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  if (owner.OnPointerShown) owner.OnPointerShown(visible);
}

void Application::Impl::PointerMoved() {
  ShowPointer(true);
  if (pointerIdle.Interval() > 0 && pointerIdleOn) {
    pointerIdle.SetEnabled(false);
    pointerIdle.SetEnabled(true);
  }
}

void Application::HidePointerWhenIdle(int ms) {
  Impl& i = *impl_;
  if (!i.pointerIdle.OnTimer)
    i.pointerIdle.OnTimer = [&i] {
      // Switched off so that it fires once per rest; PointerMoved arms it again.
      i.pointerIdle.SetEnabled(false);
      i.ShowPointer(false);
    };
  const bool on = ms > 0;
  // Repeating the current setting leaves a running countdown and a hidden pointer as they are.
  if (on == i.pointerIdleOn && (!on || ms == i.pointerIdle.Interval())) return;
  i.pointerIdleOn = on;
  i.pointerIdle.SetEnabled(false);
  if (on) {
    i.pointerIdle.SetInterval(ms);
    i.pointerIdle.SetEnabled(true);
  } else {
    i.ShowPointer(true);
  }
}

}  // namespace pb
