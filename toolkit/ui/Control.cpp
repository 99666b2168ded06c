// The control tree: parent links, z-order, geometry, visibility, hit tests and revisions.
#include "toolkit/ui/Control.h"

#include <algorithm>
#include <atomic>

namespace pb {

// Revision stamps come from one counter so that a stamp never repeats across controls.
std::uint64_t NewRevisionStamp() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

Control::Control(Control* parent) : life_(std::make_shared<int>(0)) {
  revision_ = NewRevisionStamp();
  SetParent(parent);
}

Control::~Control() {
  // Children are not owned. Clearing their link keeps a child that outlives this control from
  // reaching into freed memory when it detaches.
  for (Control* child : children_) child->parent_ = nullptr;
  children_.clear();
  Detach();
}

void Control::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Must run before parent_ is cleared, because the stamping walk starts from parent_.
  if (visible_) PlacementChanged();
  parent_ = nullptr;
}

void Control::SetParent(Control* parent) {
  if (parent == parent_) return;
  Detach();
  parent_ = parent;
  if (!parent_) return;
  parent_->children_.push_back(this);
  if (visible_) PlacementChanged();
}

void Control::BringToFront() {
  if (!parent_ || parent_->children_.back() == this) return;
  auto& s = parent_->children_;
  // The stable partition keeps the siblings' relative order: raising A in [A, B, C] gives [B, C,
  // A].
  std::stable_partition(s.begin(), s.end(), [this](Control* c) { return c != this; });
  if (visible_) PlacementChanged();
}

void Control::SendToBack() {
  if (!parent_ || parent_->children_.front() == this) return;
  auto& s = parent_->children_;
  std::stable_partition(s.begin(), s.end(), [this](Control* c) { return c == this; });
  if (visible_) PlacementChanged();
}

void Control::SetBounds(int left, int top, int width, int height) {
  // Negative sizes become zero, so the stored rectangle is never inverted.
  Rect next{left, top, left + std::max(width, 0), top + std::max(height, 0)};
  if (next == bounds_) return;
  bool resized = next.Width() != bounds_.Width() || next.Height() != bounds_.Height();
  bounds_ = next;
  // A resize changes the control's own picture, so it is stamped along with its ancestors, even
  // while hidden. A pure move stamps just the ancestors, which lets a cached picture of this
  // control be reused; moving a hidden control stamps nothing.
  if (resized)
    Invalidate();
  else if (visible_)
    PlacementChanged();
}

Rect Control::ScreenRect() const {
  Rect r = bounds_;
  // Adds each ancestor's offset in turn: a control at 5 in a panel at 20 on a form at 100 has its
  // left edge at 125.
  for (const Control* p = parent_; p; p = p->parent_) {
    r.Left += p->Left(), r.Right += p->Left();
    r.Top += p->Top(), r.Bottom += p->Top();
  }
  return r;
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // Runs for hiding as well as showing, since the parent's picture changes either way.
  PlacementChanged();
}

bool Control::Showing() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Invalidate();
}

bool Control::HitTest(int x, int y) const {
  return x >= 0 && y >= 0 && x < Width() && y < Height();
}

Control* Control::ControlAt(int x, int y) {
  // Tested before the children, so a child's part that sticks out of this control can't be hit,
  // matching the clipping when painting.
  if (!visible_ || !HitTest(x, y)) return nullptr;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* c = *it;
    // A disabled child is skipped with its whole subtree, so enabled controls inside it get no
    // hits either.
    if (!c->visible_ || !c->enabled_) continue;
    if (Control* hit = c->ControlAt(x - c->Left(), y - c->Top())) return hit;
  }
  // Checked after the children, which can still be hit. Returning null lets the caller's loop go
  // on to siblings lower in the z-order.
  if (ignoresMouse_ || !enabled_) return nullptr;
  return this;
}

void Control::MouseDown(const MouseEvent& e) {
  if (OnMouseDown) OnMouseDown(e);
}
void Control::MouseUp(const MouseEvent& e) {
  if (OnMouseUp) OnMouseUp(e);
}
void Control::MouseMove(const MouseEvent& e) {
  if (OnMouseMove) OnMouseMove(e);
}
void Control::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter();
}
void Control::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave();
}
void Control::Click() {
  if (OnClick) OnClick();
}

void Control::Paint(Bitmap&, Point, const Rect&) const {}

void Control::Stamp() { revision_ = NewRevisionStamp(); }

void Control::Invalidate() {
  // Ancestors' pictures include this control, so a change here has to reach the root.
  for (Control* c = this; c; c = c->parent_) c->Stamp();
}

void Control::PlacementChanged() {
  for (Control* c = parent_; c; c = c->parent_) c->Stamp();
}

}  // namespace pb
