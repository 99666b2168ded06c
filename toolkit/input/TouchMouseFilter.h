// Keeps one physical action from counting twice. Systems make mouse events out of touches
// (and, when asked to, touches out of the mouse); each made event directly follows the event
// it was made from. When the touch frame was consumed by the program, its mouse twin is
// dropped; otherwise the twin goes on as ordinary pointer input. A press decides for its
// moves and its release, so a control never sees a release without its press; and a release
// that completes a touch sequence the program took is never also a click: it only ends the
// press.
#pragma once

namespace pb {

enum class MouseAction { Move, LeftDown, LeftUp, Other };

// Pass: to the controls as it is. Drop: nowhere. EndPress (releases only): the press that the
// controls saw ends without a release event, so without a click.
enum class MouseVerdict { Pass, Drop, EndPress };

class TouchMouseFilter {
 public:
  // A touch frame was handled; fromMouse when the system made it out of the mouse.
  void FrameHandled(bool fromMouse, bool consumed);
  // How a mouse event reaches the controls. fromTouch: the system made it out of a touch.
  // leftHeld: for moves, whether the left button is down.
  MouseVerdict Judge(bool fromTouch, MouseAction action, bool leftHeld = false);

 private:
  struct Source {
    bool lastConsumed = false;  // the latest frame of this source
    bool pending = false;       // a frame whose twin has not arrived yet
    bool pressed = false;       // a twin press is in progress
    bool pressDropped = false;  // and it was dropped
    bool taken = false;         // a frame since the press was consumed
  };
  static MouseVerdict Decide(Source& s, MouseAction action, bool hasTwin);

  Source touch_, mouse_;
};

}  // namespace pb
