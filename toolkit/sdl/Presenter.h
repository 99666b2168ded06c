// Puts forms on the window through an SDL renderer: one texture per layer, uploaded only
// when its pictures change, placed 1:1 at whole pixels; overlays blended with their opacity.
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
  struct Overlay {
    Bitmap Pixels;
    std::uint64_t Revision = 0;
  };

  SDL_Texture* Upload(const void* owner, const Bitmap& pixels, std::uint64_t revision,
                      std::optional<std::uint32_t> key);
  bool Recreate(Texture& t, const Bitmap& pixels, bool keyed);
  void DrawBase(const Form& form);
  void DrawOverlay(const Form& form);
  void DropUnused();

  SDL_Renderer* renderer_;
  LayerBuilder builder_;
  std::unordered_map<const void*, Texture> textures_;
  std::unordered_map<const void*, Overlay> overlays_;  // by form
  std::vector<std::uint32_t> keyed_;  // scratch for colour-keyed uploads
  std::int64_t uploads_ = 0;
};

}  // namespace pb
