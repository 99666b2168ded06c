// Routing of pointer and key input to forms and controls.
#include "toolkit/ui/EventRouter.h"

#include <algorithm>

namespace pb {

// Finds the control for each pointer event, converts the position to its local coordinates and
// tracks two references: the hovered control and the one holding a press. While a press is held,
// moves and releases go to its control wherever the pointer is. Handlers may destroy controls or
// change forms, so references carry life tokens and are checked again after handlers run. A modal
// form, when set, takes all pointer targeting and keys.
void EventRouter::AddForm(Form& form) { forms_.push_back(&form); }

void EventRouter::RemoveForm(Form& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
  // The form is already off the list, so the refresh inside SetModal can't target it again.
  if (modal_ == &form) SetModal(nullptr);
}

void EventRouter::SetModal(Form* form) {
  if (form == modal_) return;
  // Set before the refresh, since Target reads it to choose the new hover.
  modal_ = form;
  capture_ = {};
  SetHover(nullptr);
  Refresh();
}

EventRouter::Ref EventRouter::MakeRef(Control* c) { return c ? Ref{c, c->LifeToken()} : Ref{}; }

Control* EventRouter::Target(int x, int y) const {
  if (modal_) {
    if (!modal_->Visible() || !modal_->ScreenRect().Contains(x, y)) return nullptr;
    return modal_->ControlAt(x - modal_->Left(), y - modal_->Top());
  }
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    Form* f = *it;
    if (!f->Visible() || !f->ScreenRect().Contains(x, y)) continue;
    if (Control* hit = f->ControlAt(x - f->Left(), y - f->Top())) return hit;
  }
  return nullptr;
}

Control* EventRouter::Hovered() const { return hover_.Get(); }

Control* EventRouter::Captured() const {
  Control* c = capture_.Get();
  return c && c->Showing() ? c : nullptr;
}

MouseEvent EventRouter::Localise(Control& c, int x, int y, MouseEvent e) {
  Rect r = c.ScreenRect();
  e.X = x - r.Left;
  e.Y = y - r.Top;
  return e;
}

void EventRouter::SetHover(Control* c) {
  Control* old = hover_.Get();
  if (old == c) return;
  // Stored before the handlers run, so the check below notices a leave handler that moved the
  // hover or destroyed c, and the enter call is skipped.
  hover_ = MakeRef(c);
  if (old) old->MouseLeave();
  if (c && hover_.Get() == c) c->MouseEnter();
}

void EventRouter::MouseMove(int x, int y, MouseEvent e) {
  lastX_ = x, lastY_ = y;
  pointerInside_ = true;
  Ref under = MakeRef(Target(x, y));
  SetHover(under.Get());
  // Enter and leave handlers may have destroyed the control under the pointer.
  Control* to = Captured();
  if (!to) to = under.Get();
  if (to) to->MouseMove(Localise(*to, x, y, e));
}

void EventRouter::MouseDown(int x, int y, MouseEvent e) {
  lastX_ = x, lastY_ = y;
  pointerInside_ = true;
  SetHover(Target(x, y));
  Control* to = Captured();
  if (!to) {
    // Looked up again because the hover handlers may have changed what lies here.
    to = Target(x, y);
    if (!to) return;
    capture_ = MakeRef(to);
    // Reached just when no press is held, so a second button pressed meanwhile goes to the same
    // control without replacing the button that ends the press.
    captureButton_ = e.Button;
  }
  to->MouseDown(Localise(*to, x, y, e));
}

void EventRouter::MouseUp(int x, int y, MouseEvent e) {
  lastX_ = x, lastY_ = y;
  Control* to = Captured();
  bool clicked = false;
  if (to && e.Button == captureButton_) {
    capture_ = {};
    MouseEvent local = Localise(*to, x, y, e);
    // A click needs the left button released inside the control; dragging off before release
    // cancels it.
    clicked = e.Button == MouseButton::Left && to->HitTest(local.X, local.Y);
  }
  if (!to) to = Target(x, y);
  if (!to) return;
  MouseEvent local = Localise(*to, x, y, e);
  // Click may destroy the control, so MouseUp runs only if the token is still alive. Its
  // coordinates were computed beforehand, so they don't shift if the click moves the control.
  Ref keep = MakeRef(to);
  if (clicked) to->Click();
  if (keep.Get()) to->MouseUp(local);
  Refresh();
}

void EventRouter::EndPress() {
  Control* to = Captured();
  capture_ = {};
  if (to) to->PressEnded();
  Refresh();
}

void EventRouter::MouseLeaveWindow() {
  pointerInside_ = false;
  SetHover(nullptr);
}

void EventRouter::KeyDown(const KeyEvent& e) {
  if (modal_) {
    if (modal_->OnKeyDown) modal_->OnKeyDown(e);
    return;
  }
  // The topmost visible form with a handler takes the key; forms without one are passed over.
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    if ((*it)->Visible() && (*it)->OnKeyDown) return (*it)->OnKeyDown(e);
}

void EventRouter::KeyUp(const KeyEvent& e) {
  if (modal_) {
    if (modal_->OnKeyUp) modal_->OnKeyUp(e);
    return;
  }
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    if ((*it)->Visible() && (*it)->OnKeyUp) return (*it)->OnKeyUp(e);
}

bool EventRouter::CloseRequest() {
  // The form added first among those registered receives the close request.
  if (!forms_.empty() && forms_.front()->OnClose) forms_.front()->OnClose();
  return true;
}

void EventRouter::Refresh() {
  // A control hidden during its press loses the capture, so showing it again doesn't resume the
  // press.
  if (capture_.Get() && !capture_.Get()->Showing()) capture_ = {};
  if (pointerInside_) SetHover(Target(lastX_, lastY_));
}

}  // namespace pb
