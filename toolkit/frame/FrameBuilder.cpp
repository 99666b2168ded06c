// Building the screen's picture list, drawing parts of it, and finding what changed.
#include "toolkit/frame/FrameBuilder.h"

#include <algorithm>

#include "toolkit/base/BandPool.h"

namespace pb {

namespace {

Rect Shift(const Rect& r, int dx, int dy) {
  return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

bool Covers(const Rect& outer, const Rect& inner) { return outer.Intersect(inner) == inner; }

}  // namespace

const Frame& FrameBuilder::Build(const std::vector<const Form*>& forms) {
  frame_ = Frame();
  for (auto& [form, o] : overlays_) o.Used = false;
  if (!forms.empty()) AddBase(*forms[0]);
  for (std::size_t i = 1; i < forms.size(); ++i)
    if (forms[i]->Visible()) AddOverlay(*forms[i]);
  std::erase_if(overlays_, [](const auto& entry) { return !entry.second.Used; });
  return frame_;
}

void FrameBuilder::AddBase(const Form& base) {
  if (!base.Visible()) return;
  frame_.BaseShown = true;
  frame_.BaseArea = base.ScreenRect();
  frame_.BaseColour = base.Color();
  for (Layer l : base_.Build(base)) {
    l.Dest = Shift(l.Dest, base.Left(), base.Top());
    frame_.Layers.push_back(l);
  }
}

std::vector<std::uint64_t> FrameBuilder::Beneath(const Form& form, const Rect& area) const {
  std::vector<std::uint64_t> from{
      form.Revision(),
      std::uint64_t(form.AlphaBlendValue()),
      std::uint64_t(std::uint32_t(area.Left)) << 32 | std::uint32_t(area.Top),
      frame_.BaseShown,
      frame_.BaseColour,
      std::uint64_t(std::uint32_t(frame_.BaseArea.Left)) << 32 |
          std::uint32_t(frame_.BaseArea.Top)};
  // Only what lies beneath the overlay decides its blended pixels.
  for (const Layer& l : frame_.Layers) {
    if (l.Dest.Intersect(area).Empty()) continue;
    from.push_back(l.Revision);
    from.push_back(std::uint64_t(std::uint32_t(l.Dest.Left)) << 32 | std::uint32_t(l.Dest.Top));
  }
  return from;
}

void FrameBuilder::AddOverlay(const Form& form) {
  Overlay& o = overlays_[&form];
  o.Used = true;
  Rect area = form.ScreenRect();
  if (area.Empty()) return;
  if (o.OwnRevision != form.Revision() || o.Own.Width() != area.Width() ||
      o.Own.Height() != area.Height()) {
    ComposeForm(form, o.Own);  // in the memory of the last one
    o.OwnRevision = form.Revision();
  }
  auto from = Beneath(form, area);
  if (from != o.From) {
    o.Blended.Resize(area.Width(), area.Height(), clBlack);
    DrawFrame(frame_, o.Blended, area, {area.Left, area.Top});
    BlendOver(o.Own, form.AlphaBlendValue(), {0, 0}, o.Blended);
    o.From = std::move(from);
    o.Revision = NewRevisionStamp();
  }
  frame_.Layers.push_back({&form, area, &o.Blended, std::nullopt, o.Revision});
}

namespace {

// DrawFrame's work on local, a part of the target.
void DrawFramePart(const Frame& frame, PixelView target, const Rect& local, Point origin) {
  Rect screen = Shift(local, origin.X, origin.Y);
  // Nothing beneath an opaque picture that covers the whole area needs drawing.
  std::size_t first = frame.Layers.size();
  while (first > 0) {
    const Layer& l = frame.Layers[first - 1];
    if (!l.Key && Covers(l.Dest, screen)) break;
    --first;
  }
  if (first == 0) {
    // Black where the base form is not, its colour where it is: each pixel filled once.
    const Rect base = frame.BaseShown ? frame.BaseArea.Intersect(screen) : Rect{};
    if (base.Empty()) {
      FillPixels(target, local, clBlack);
    } else {
      for (const Rect& r : {Rect{screen.Left, screen.Top, screen.Right, base.Top},
                            Rect{screen.Left, base.Bottom, screen.Right, screen.Bottom},
                            Rect{screen.Left, base.Top, base.Left, base.Bottom},
                            Rect{base.Right, base.Top, screen.Right, base.Bottom}})
        FillPixels(target, Shift(r, -origin.X, -origin.Y), clBlack);
      FillPixels(target, Shift(base, -origin.X, -origin.Y), frame.BaseColour);
    }
  } else {
    --first;
  }
  for (std::size_t i = first; i < frame.Layers.size(); ++i) {
    const Layer& l = frame.Layers[i];
    Blit(*l.Pixels, {l.Dest.Left - origin.X, l.Dest.Top - origin.Y}, target,
         Shift(l.Dest.Intersect(screen), -origin.X, -origin.Y), l.Key);
  }
}

// Rows of a large redraw given to one thread.
constexpr int kBandRows = 64;

}  // namespace

// Every row is drawn from the layers alone, so bands of rows are drawn on all cores.
void DrawFrame(const Frame& frame, PixelView target, const Rect& area, Point origin) {
  Rect local = Shift(area, -origin.X, -origin.Y).Intersect(target.Bounds());
  if (local.Empty()) return;
  ForEachBand(local.Top, local.Bottom, kBandRows, [&](int top, int bottom) {
    DrawFramePart(frame, target, {local.Left, top, local.Right, bottom}, origin);
  });
}

namespace {

Rect Everything(const Frame& a, const Frame& b) {
  Rect all = (a.BaseShown ? a.BaseArea : Rect{}).Union(b.BaseShown ? b.BaseArea : Rect{});
  for (const Frame* f : {&a, &b})
    for (const Layer& l : f->Layers) all = all.Union(l.Dest);
  return all;
}

// Whether the layers both frames hold keep their order.
bool SameOrder(const Frame& before, const Frame& after) {
  std::unordered_map<const Control*, std::size_t> at;
  for (std::size_t i = 0; i < before.Layers.size(); ++i) at[before.Layers[i].Source] = i;
  std::size_t last = 0;
  bool any = false;
  for (const Layer& l : after.Layers) {
    auto it = at.find(l.Source);
    if (it == at.end()) continue;
    if (any && it->second < last) return false;
    last = it->second, any = true;
  }
  return true;
}

// Drops areas that lie inside another; many small areas become their bounding rectangle,
// cheaper to redraw at once than one by one.
std::vector<Rect> Simplified(std::vector<Rect> areas) {
  std::vector<Rect> kept;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    bool inside = false;
    for (std::size_t j = 0; j < areas.size() && !inside; ++j)
      inside = j != i && Covers(areas[j], areas[i]) && (areas[j] != areas[i] || j < i);
    if (!inside) kept.push_back(areas[i]);
  }
  if (kept.size() <= 32) return kept;
  Rect all;
  for (const Rect& r : kept) all = all.Union(r);
  return {all};
}

}  // namespace

std::vector<Rect> ChangedAreas(const Frame& before, const Frame& after) {
  bool baseSame = before.BaseShown == after.BaseShown && before.BaseArea == after.BaseArea &&
                  before.BaseColour == after.BaseColour;
  if (!baseSame || !SameOrder(before, after)) {
    Rect all = Everything(before, after);
    return all.Empty() ? std::vector<Rect>{} : std::vector<Rect>{all};
  }
  std::unordered_map<const Control*, const Layer*> old;
  for (const Layer& l : before.Layers) old[l.Source] = &l;
  std::vector<Rect> areas;
  for (const Layer& l : after.Layers) {
    auto it = old.find(l.Source);
    if (it == old.end()) {
      areas.push_back(l.Dest);
      continue;
    }
    if (!(*it->second == l)) {
      areas.push_back(it->second->Dest);
      if (l.Dest != it->second->Dest) areas.push_back(l.Dest);
    }
    old.erase(it);
  }
  for (const auto& [owner, l] : old) areas.push_back(l->Dest);
  std::erase_if(areas, [](const Rect& r) { return r.Empty(); });
  return Simplified(std::move(areas));
}

void BlendOver(const Bitmap& overlay, int alpha, Point at, Bitmap& target) {
  if (alpha <= 0) return;
  Rect area =
      Rect{at.X, at.Y, at.X + overlay.Width(), at.Y + overlay.Height()}.Intersect(target.Bounds());
  if (alpha >= 255) return Blit(overlay, at, target, area);
  for (int y = area.Top; y < area.Bottom; ++y) {
    const std::uint32_t* from = overlay.Row(y - at.Y) + (area.Left - at.X);
    std::uint32_t* to = target.Row(y) + area.Left;
    for (int i = 0; i < area.Width(); ++i) to[i] = BlendPixel(from[i], to[i], unsigned(alpha));
  }
}

std::uint32_t BlendPixel(std::uint32_t over, std::uint32_t under, unsigned alpha) {
  // Each channel's sum v = o * alpha + u * (255 - alpha) + 127 is at most 65152, and for v below
  // 65535, v / 255 == (v + 1 + (v >> 8)) >> 8. Red and blue lie 16 bits apart, so they share
  // the multiplications and the division without carrying into each other.
  const unsigned rest = 255 - alpha;
  std::uint32_t rb = (over & 0xFF00FF) * alpha + (under & 0xFF00FF) * rest + 0x7F007F;
  std::uint32_t g = ((over >> 8) & 0xFF) * alpha + ((under >> 8) & 0xFF) * rest + 0x7F;
  rb = ((rb + 0x10001 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  g = ((g + 1 + (g >> 8)) >> 8) & 0xFF;
  return rb | g << 8;
}

Bitmap ComposeScreen(const std::vector<const Form*>& forms, int width, int height) {
  Bitmap screen(width, height, clBlack);
  FrameBuilder builder;
  DrawFrame(builder.Build(forms), screen, screen.Bounds());
  return screen;
}

}  // namespace pb
