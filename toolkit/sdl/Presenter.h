// Puts forms on the window through an SDL renderer: one texture per layer, uploaded only
// when its pictures change, placed 1:1 at whole pixels. Overlays are blended in software
// over what lies beneath them, so the window shows exactly the reference composition.
#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Compositor.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pb {

class Presenter {
 public:
  explicit Presenter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Draws the first form and the showing overlays, then hands the frame to the renderer.
  FrameTiming Present(const std::vector<Form*>& forms);

 private:
  struct Texture {
    SDL_Texture* Handle = nullptr;
    std::uint64_t Revision = 0;
    int Width = 0, Height = 0;
    bool Keyed = false;
    bool Used = false;
  };
  // An overlay's own pixels, and those blended over what lies beneath it.
  struct Overlay {
    Bitmap Own;
    std::uint64_t OwnRevision = 0;
    Bitmap Blended;
    std::vector<std::uint64_t> BlendedFrom;  // what Blended was made of
    std::uint64_t BlendedRevision = 0;
    Rect Area;
  };

  SDL_Texture* Upload(const void* owner, const Bitmap& pixels, std::uint64_t revision,
                      std::optional<std::uint32_t> key);
  bool Recreate(Texture& t, const Bitmap& pixels, bool keyed);
  void Place(SDL_Texture* texture, const Rect& dest);
  void DrawBase(const Form& form);
  void DrawOverlay(const Form& base, const Form& form, std::vector<const Overlay*>& below);
  std::vector<std::uint64_t> Beneath(const Form& base, const Form& form,
                                     const std::vector<const Overlay*>& below) const;
  void DropUnused();

  SDL_Renderer* renderer_;
  LayerBuilder builder_;
  std::vector<Layer> baseLayers_;
  std::unordered_map<const void*, Texture> textures_;
  std::unordered_map<const void*, Overlay> overlays_;  // by form
  std::vector<std::uint32_t> keyed_;  // scratch for colour-keyed uploads
  std::int64_t uploads_ = 0;
};

}  // namespace pb
