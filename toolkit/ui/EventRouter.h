// Turns raw pointer and key input (screen pixels) into control events: hit tests from the
// topmost form and control down, pointer capture between press and release, hover
// enter/leave, clicks, and keys for the topmost showing form.
#pragma once
#include <memory>
#include <vector>

#include "toolkit/ui/Events.h"
#include "toolkit/ui/Form.h"

namespace pb {

class EventRouter {
 public:
  // Later forms lie above earlier ones.
  void AddForm(Form& form);
  void RemoveForm(Form& form);
  // While a modal form is set, only it receives the pointer and the keys (nullptr: none).
  // Setting one drops the hover and the capture of the forms beneath.
  void SetModal(Form* form);
  Form* Modal() const { return modal_; }

  // Positions are screen pixels; e.X and e.Y are replaced by the target's local position.
  void MouseMove(int x, int y, MouseEvent e = {});
  void MouseDown(int x, int y, MouseEvent e);
  void MouseUp(int x, int y, MouseEvent e);
  // The press in progress ends without a release: no mouse-up, no click.
  void EndPress();
  // The pointer left the window.
  void MouseLeaveWindow();

  // To the topmost showing form that has the handler.
  void KeyDown(const KeyEvent& e);
  void KeyUp(const KeyEvent& e);
  // Window close request: the first form's OnClose. Returns true (the program should end).
  bool CloseRequest();

  // Re-evaluates which control is under the pointer after the tree changed (a control
  // shown, hidden or moved), sending enter/leave but no move.
  void Refresh();

  // The control under the pointer, the one holding the pointer between press and release.
  Control* Hovered() const;
  Control* Captured() const;

 private:
  struct Ref {
    Control* Ptr = nullptr;
    std::weak_ptr<const void> Life;
    Control* Get() const { return Life.expired() ? nullptr : Ptr; }
  };
  static Ref MakeRef(Control* c);
  Control* Target(int x, int y) const;
  void SetHover(Control* c);
  static MouseEvent Localise(Control& c, int x, int y, MouseEvent e);

  std::vector<Form*> forms_;
  Form* modal_ = nullptr;
  Ref hover_, capture_;
  MouseButton captureButton_ = MouseButton::Left;
  bool pointerInside_ = false;
  int lastX_ = 0, lastY_ = 0;
};

}  // namespace pb
