// Base of every control: a node of the control tree with geometry, z-order, visibility,
// pointer handlers and a revision stamp that tells the compositors when to repaint.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/base/Geometry.h"
#include "toolkit/raster/Bitmap.h"
#include "toolkit/ui/Events.h"

namespace pb {

// A fresh revision stamp, never handed out before (for caches of derived pictures).
std::uint64_t NewRevisionStamp();

class Control {
 public:
  // Appends the control on top of parent's children (creation order is z-order).
  explicit Control(Control* parent = nullptr);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // --- Tree and z-order ---------------------------------------------------------------
  Control* Parent() const { return parent_; }
  // Moves the control to the top of new parent's children (nullptr: detached).
  void SetParent(Control* parent);
  // Bottom first: the last child is drawn last and is hit first.
  const std::vector<Control*>& Children() const { return children_; }
  void BringToFront();
  void SendToBack();

  // --- Geometry, in the parent's coordinates ---------------------------------------------
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetPosition(int left, int top) { SetBounds(left, top, Width(), Height()); }
  void SetSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
  virtual void SetBounds(int left, int top, int width, int height);
  Rect BoundsRect() const { return bounds_; }
  // The control's rectangle in the coordinates of the tree's root (for a form: the screen).
  Rect ScreenRect() const;

  // --- Visibility and enabling -----------------------------------------------------------
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so are all its ancestors.
  bool Showing() const;
  // A disabled control is passed over by hit tests (its parent gets the pointer) and
  // may draw itself differently.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // When set, hit tests pass over this control (not its children), as if it were not there.
  bool IgnoresMouse() const { return ignoresMouse_; }
  void SetIgnoresMouse(bool ignores) { ignoresMouse_ = ignores; }

  // --- Hit testing -------------------------------------------------------------------------
  // Whether a point in local coordinates belongs to the control (default: its rectangle).
  virtual bool HitTest(int x, int y) const;
  // The topmost showing, enabled, mouse-receiving control under (x, y), given in this
  // control's local coordinates, searching children from the top down; this control
  // itself when no child takes the point; nullptr when the point is not on this control.
  Control* ControlAt(int x, int y);

  // --- Pointer handlers (coordinates local to this control) -------------------------------
  std::function<void(const MouseEvent&)> OnMouseDown;
  std::function<void(const MouseEvent&)> OnMouseUp;
  std::function<void(const MouseEvent&)> OnMouseMove;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  // Left button pressed and released on this control.
  std::function<void()> OnClick;

  // Called by the event router; the defaults call the handlers above. Controls that change
  // their look with the pointer (round buttons) override them and call the base.
  virtual void MouseDown(const MouseEvent& e);
  virtual void MouseUp(const MouseEvent& e);
  virtual void MouseMove(const MouseEvent& e);
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void Click();
  // The press this control holds ends without a release (it completed a touch that the
  // program took); no handler runs.
  virtual void PressEnded() {}

  // --- Painting ----------------------------------------------------------------------------
  // Draws the control itself (not its children) with its top-left at origin on target,
  // touching only pixels inside clip (already within target and within the control).
  // The default draws nothing (a transparent container).
  virtual void Paint(Bitmap& target, Point origin, const Rect& clip) const;
  // True when Paint covers every pixel of the control with opaque colour.
  virtual bool Opaque() const { return false; }

  // --- Change tracking ---------------------------------------------------------------------
  // Changes whenever the pixels of this control or of anything inside it change relative to
  // the control's own top-left (its own picture, size, and its descendants' pictures,
  // places, visibility and order). Stamps are unique across all controls of the process.
  std::uint64_t Revision() const { return revision_; }
  // Call after changing what the control shows (a control's own setters already do).
  void Invalidate();

  // A token that expires when the control is destroyed (for holders of plain pointers).
  std::weak_ptr<const void> LifeToken() const { return life_; }

 protected:
  // The parent's picture changed because of this control (moved, shown, hidden, reordered).
  void PlacementChanged();

 private:
  void Detach();
  void Stamp();

  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool ignoresMouse_ = false;
  std::uint64_t revision_ = 0;
  std::shared_ptr<const void> life_;
};

}  // namespace pb
