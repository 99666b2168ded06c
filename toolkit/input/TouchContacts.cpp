// Touch frames from single-contact changes.
#include "toolkit/input/TouchContacts.h"

#include <algorithm>
#include <cmath>

namespace pb {

namespace {

// Keeps the current contacts and the time each last changed in two vectors that share an index, so
// both are grown, compacted and cleared together. Change applies one event and copies the whole
// list into the frame; a lifted contact stays listed for that frame and is pruned by a later call.
// DropLost looks for stale contacts and leaves the emptying to DropAll.
bool Same(const TouchContact& a, const TouchContact& b) {
  return a.Device == b.Device && a.Finger == b.Finger;
}

}  // namespace

// At 1920 pixels, 0.5 gives 96000. The two clamps bound the result by 2 * 1048576 * 100 =
// 209715200, which fits an int.
int ToHundredths(float normalised, int pixels) {
  if (!std::isfinite(normalised)) return 0;
  double n = std::clamp(double(normalised), -1.0, 2.0);
  return int(std::lround(n * std::clamp(pixels, 0, 1 << 20) * 100.0));
}

bool TouchContacts::Change(const TouchContact& change, TouchFrame& frame, std::int64_t nowMs) {
  // Contacts lifted in the last frame have been reported; they leave now.
  Prune([](const TouchContact& c) { return c.State != ContactState::Up; });
  // Resetting the states first leaves the changed contact as the only one that can carry Down or
  // Up.
  for (TouchContact& c : contacts_) c.State = ContactState::Move;
  auto it = std::find_if(contacts_.begin(), contacts_.end(),
                         [&](const TouchContact& c) { return Same(c, change); });
  if (it == contacts_.end()) {
    if (change.State != ContactState::Down) return false;
    contacts_.push_back(change);
    changedMs_.push_back(nowMs);
  } else {
    it->X = change.X;
    it->Y = change.Y;
    it->State = change.State == ContactState::Down ? ContactState::Move : change.State;
    changedMs_[std::size_t(it - contacts_.begin())] = nowMs;
  }
  frame.Contacts = contacts_;
  return true;
}

void TouchContacts::Prune(const std::function<bool(const TouchContact&)>& stillThere) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < contacts_.size(); ++i)
    if (stillThere(contacts_[i])) {
      // kept never passes i, so no unread entry is overwritten and touch-down order survives.
      contacts_[kept] = contacts_[i];
      changedMs_[kept++] = changedMs_[i];
    }
  contacts_.resize(kept);
  changedMs_.resize(kept);
}

bool TouchContacts::DropLost(std::int64_t nowMs,
                             const std::function<bool(const TouchContact&)>& held,
                             TouchFrame& frame) {
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    if (contacts_[i].State == ContactState::Up) continue;  // lifted, and reported so
    // A rest of exactly 10000 ms is still accepted; 10001 drops everything.
    if (nowMs - changedMs_[i] > kLostAfterMs || !held(contacts_[i])) return DropAll(frame);
  }
  return false;
}

bool TouchContacts::DropAll(TouchFrame& frame) {
  // A contact whose Up was reported has left already.
  Prune([](const TouchContact& c) { return c.State != ContactState::Up; });
  if (contacts_.empty()) return false;
  contacts_.clear();
  changedMs_.clear();
  frame = TouchFrame();
  return true;
}

}  // namespace pb
