// Touch frames from single-contact changes.
#include "toolkit/input/TouchContacts.h"

#include <algorithm>
#include <cmath>

namespace pb {

namespace {

bool Same(const TouchContact& a, const TouchContact& b) {
  return a.Device == b.Device && a.Finger == b.Finger;
}

}  // namespace

int ToHundredths(float normalised, int pixels) {
  if (!std::isfinite(normalised)) return 0;
  double n = std::clamp(double(normalised), -1.0, 2.0);
  return int(std::lround(n * std::clamp(pixels, 0, 1 << 20) * 100.0));
}

bool TouchContacts::Change(const TouchContact& change, TouchFrame& frame) {
  // Contacts lifted in the last frame have been reported; they leave now.
  std::erase_if(contacts_, [](const TouchContact& c) { return c.State == ContactState::Up; });
  for (TouchContact& c : contacts_) c.State = ContactState::Move;
  auto it = std::find_if(contacts_.begin(), contacts_.end(),
                         [&](const TouchContact& c) { return Same(c, change); });
  if (it == contacts_.end()) {
    if (change.State != ContactState::Down) return false;
    contacts_.push_back(change);
  } else {
    it->X = change.X;
    it->Y = change.Y;
    it->State = change.State == ContactState::Down ? ContactState::Move : change.State;
  }
  frame.Contacts = contacts_;
  return true;
}

void TouchContacts::Prune(const std::function<bool(const TouchContact&)>& stillThere) {
  std::erase_if(contacts_, [&](const TouchContact& c) { return !stillThere(c); });
}

}  // namespace pb
