// Dropping the mouse twins of consumed touch frames.
#include "toolkit/input/TouchMouseFilter.h"

namespace pb {

void TouchMouseFilter::FrameHandled(bool fromMouse, bool consumed) {
  Source& s = fromMouse ? mouse_ : touch_;
  s.lastConsumed = consumed;
  s.pending = true;
}

bool TouchMouseFilter::Decide(Source& s, MouseAction action, bool hasTwin) {
  switch (action) {
    case MouseAction::LeftDown:
      s.pressed = true;
      s.pressDropped = hasTwin && s.lastConsumed;
      return !s.pressDropped;
    case MouseAction::LeftUp: {
      bool drop = s.pressed ? s.pressDropped : hasTwin && s.lastConsumed;
      s.pressed = s.pressDropped = false;
      return !drop;
    }
    case MouseAction::Move:
      if (s.pressed) return !s.pressDropped;
      return !(hasTwin && s.lastConsumed);
    case MouseAction::Other: return true;
  }
  return true;
}

bool TouchMouseFilter::Pass(bool fromTouch, MouseAction action, bool leftHeld) {
  if (fromTouch) return Decide(touch_, action, true);
  // A real mouse has a twin only when a touch was just made out of it: its left button
  // changed, or it moved with the left button held.
  const bool twinKind = action == MouseAction::LeftDown || action == MouseAction::LeftUp ||
                        (action == MouseAction::Move && leftHeld);
  const bool hasTwin = twinKind && mouse_.pending;
  mouse_.pending = false;
  return twinKind ? Decide(mouse_, action, hasTwin) : true;
}

}  // namespace pb
