// Keeps one physical action from counting twice. Systems make mouse events out of touches
// (and, when asked to, touches out of the mouse); each made event directly follows the event
// it was made from. When the touch frame was consumed by the program, its mouse twin is
// dropped; otherwise the twin goes on as ordinary pointer input. A press decides for its
// moves and its release, so a control never sees a release without its press.
#pragma once

namespace pb {

enum class MouseAction { Move, LeftDown, LeftUp, Other };

class TouchMouseFilter {
 public:
  // A touch frame was handled; fromMouse when the system made it out of the mouse.
  void FrameHandled(bool fromMouse, bool consumed);
  // Whether a mouse event reaches the controls. fromTouch: the system made it out of a
  // touch. leftHeld: for moves, whether the left button is down.
  bool Pass(bool fromTouch, MouseAction action, bool leftHeld = false);

 private:
  struct Source {
    bool lastConsumed = false;  // the latest frame of this source
    bool pending = false;       // a frame whose twin has not arrived yet
    bool pressed = false;       // a twin press is in progress
    bool pressDropped = false;  // and it was dropped
  };
  static bool Decide(Source& s, MouseAction action, bool hasTwin);

  Source touch_, mouse_;
};

}  // namespace pb
