// Dropping the mouse twins of consumed touch frames.
#include "toolkit/input/TouchMouseFilter.h"

namespace pb {

void TouchMouseFilter::FrameHandled(bool fromMouse, bool consumed) {
  Source& s = fromMouse ? mouse_ : touch_;
  s.lastConsumed = consumed;
  s.pending = true;
  if (s.pressed) s.taken |= consumed;
}

namespace {

MouseVerdict PassIf(bool pass) { return pass ? MouseVerdict::Pass : MouseVerdict::Drop; }

}  // namespace

MouseVerdict TouchMouseFilter::Decide(Source& s, MouseAction action, bool hasTwin) {
  const bool twinTaken = hasTwin && s.lastConsumed;
  switch (action) {
    case MouseAction::LeftDown:
      s.pressed = true;
      s.pressDropped = s.taken = twinTaken;
      return PassIf(!s.pressDropped);
    case MouseAction::LeftUp: {
      MouseVerdict v = !s.pressed           ? PassIf(!twinTaken)
                       : s.pressDropped     ? MouseVerdict::Drop
                       : hasTwin && s.taken ? MouseVerdict::EndPress
                                            : MouseVerdict::Pass;
      s.pressed = s.pressDropped = s.taken = false;
      return v;
    }
    case MouseAction::Move:
      if (s.pressed) return PassIf(!s.pressDropped);
      return PassIf(!twinTaken);
    case MouseAction::Other: return MouseVerdict::Pass;
  }
  return MouseVerdict::Pass;
}

MouseVerdict TouchMouseFilter::Judge(bool fromTouch, MouseAction action, bool leftHeld) {
  if (fromTouch) return Decide(touch_, action, true);
  // A real mouse has a twin only when a touch was just made out of it: its left button
  // changed, or it moved with the left button held.
  const bool twinKind = action == MouseAction::LeftDown || action == MouseAction::LeftUp ||
                        (action == MouseAction::Move && leftHeld);
  const bool hasTwin = twinKind && mouse_.pending;
  mouse_.pending = false;
  return twinKind ? Decide(mouse_, action, hasTwin) : MouseVerdict::Pass;
}

}  // namespace pb
