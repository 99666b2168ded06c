// Message boxes inside the window: a nested loop that routes input only to the box and
// presents frames, with the timers held until the box is answered.
#include <SDL.h>

#include <algorithm>

#include "toolkit/sdl/ApplicationImpl.h"
#include "toolkit/ui/MessageBox.h"

namespace pb {

void Application::Impl::RunModal(Form& form, const std::function<bool()>& done,
                                 const std::function<void(const Rect&)>& onShown) {
  bool ownBase = forms.empty();
  if (ownBase) {
    backdrop.SetBounds(0, 0, width, height);
    forms.push_back(&backdrop);
    router.AddForm(backdrop);
  }
  Form* outer = router.Modal();
  forms.push_back(&form);
  router.AddForm(form);
  router.SetModal(&form);
  needsFrame = true;
  Frame();
  if (onShown) onShown(form.ScreenRect());
  while (!terminated && !done()) {
    SDL_Event ev;
    // A short wait keeps the loop turning should a signal arrive without waking it.
    if (SDL_WaitEventTimeout(&ev, 200) == 1) {
      Handle(ev);
      while (!terminated && !done() && SDL_PollEvent(&ev)) Handle(ev);
    }
    router.Refresh();
    if (needsFrame || Scene() != presentedScene) Frame();
  }
  router.RemoveForm(form);
  forms.erase(std::remove(forms.begin(), forms.end(), &form), forms.end());
  router.SetModal(outer);
  if (ownBase) {
    router.RemoveForm(backdrop);
    forms.erase(std::remove(forms.begin(), forms.end(), &backdrop), forms.end());
  }
  needsFrame = fullFrame = true;
}

DialogResult Application::ShowMessage(const std::string& text, DialogButtons buttons,
                                      const std::function<void(const Rect&)>& shown) {
  PrintMessage(impl_->title, text);
  if (!impl_->window || !impl_->presenter) return SystemMessageBox(impl_->title, text, buttons);
  if (impl_->terminated) return DialogResult::None;
  MessageDialog box(impl_->title, text, buttons, impl_->width, impl_->height,
                    impl_->interfaceScale);
  impl_->RunModal(
      box, [&box] { return box.Answered(); }, shown);
  return box.Result();
}

}  // namespace pb
