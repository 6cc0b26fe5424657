// The game window shown, and the frames presented in it.
#include <SDL.h>

#include <cstring>

#include "platform/window.h"
#include "platform/window_state.h"

namespace hostwin {

namespace detail {
bool g_unwatched = false;
}  // namespace detail

using detail::g;
using detail::g_unwatched;

namespace {

constexpr size_t kFramePixels = static_cast<size_t>(kFrameWidth) * kFrameHeight;

bool Show(const uint32_t* pixels) {
  if (g.renderer == nullptr || !detail::MakeFrameTexture()) return false;
  if (SDL_UpdateTexture(g.texture, nullptr, pixels, kFrameWidth * 4) != 0) return false;
  SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
  SDL_RenderClear(g.renderer);
  if (SDL_RenderCopy(g.renderer, g.texture, &g.view, nullptr) != 0) return false;
  SDL_RenderPresent(g.renderer);
  return true;
}

// The last frame given to Present, or null.
const uint32_t* KeptFrame() {
  if (g.lentFrame != nullptr) return g.lentFrame;
  return g.lastFrame.empty() ? nullptr : g.lastFrame.data();
}

}  // namespace

namespace detail {

bool MakeFrameTexture() {
  if (g.texture != nullptr) return true;
  g.texture = SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                kFrameWidth, kFrameHeight);
  if (g.texture == nullptr) return false;
  // The frame's alpha bytes are not transparency.
  SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_NONE);
  return true;
}

}  // namespace detail

void ShowWindow() {
  if (g.window == nullptr || g.shown) return;
  SDL_ShowWindow(g.window);
  g.shown = true;
  // The moves asked while hidden, now that the window manager frames it:
  // centred by SDL, a display smaller than the window would leave the
  // title bar above its top.
  if (detail::Windowed()) {
    switch (g.move) {
      case detail::State::Move::kTo: SetPosition(g.moveX, g.moveY); break;
      case detail::State::Move::kCentre: CentreOnDisplay(); break;
      case detail::State::Move::kKeep: KeepOnDisplay(); break;
    }
  }
  g.move = detail::State::Move::kKeep;
  detail::NoteShowing();
}

void SetUnwatched(bool unwatched) {
  // Watched again: the frame lent is kept from now on, as watched ones are.
  if (!unwatched && g.lentFrame != nullptr) {
    g.lastFrame.assign(g.lentFrame, g.lentFrame + kFramePixels);
    g.lentFrame = nullptr;
  }
  g_unwatched = unwatched;
}

bool Present(const uint32_t* pixels) {
  if (g.renderer == nullptr) return false;
  ShowWindow();
  g.overlayShown = false;
  if (g_unwatched) {
    g.lentFrame = pixels;
    return true;
  }
  g.lastFrame.resize(kFramePixels);
  std::memcpy(g.lastFrame.data(), pixels, kFramePixels * sizeof(uint32_t));
  return Show(pixels);
}

bool Represent() {
  const uint32_t* frame = KeptFrame();
  if (g.renderer == nullptr || frame == nullptr) return false;
  ShowWindow();
  g.overlayShown = false;
  return g_unwatched || Show(frame);
}

bool PresentOverlay(const uint32_t* pixels) {
  if (g.renderer == nullptr) return false;
  ShowWindow();
  if (!g_unwatched) return Show(pixels);
  g.overlay.assign(pixels, pixels + kFramePixels);
  g.overlayShown = true;
  return true;
}

bool LastFrame(std::vector<uint32_t>& pixels) {
  const uint32_t* frame = KeptFrame();
  if (g.renderer == nullptr || frame == nullptr) return false;
  pixels.assign(frame, frame + kFramePixels);
  return true;
}

bool ReadBack(std::vector<uint32_t>& pixels, int32_t& width, int32_t& height) {
  if (g.renderer == nullptr || !detail::MakeFrameTexture() ||
      SDL_GetRendererOutputSize(g.renderer, &width, &height) != 0)
    return false;
  if (g_unwatched) {
    const uint32_t* shown = g.overlayShown ? g.overlay.data() : KeptFrame();
    if (shown != nullptr && !Show(shown)) return false;
  }
  // Drawn again without presenting: what the last present showed.
  SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
  SDL_RenderClear(g.renderer);
  SDL_RenderCopy(g.renderer, g.texture, &g.view, nullptr);
  SDL_RenderSetLogicalSize(g.renderer, 0, 0);  // read the whole output
  pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  const int rc = SDL_RenderReadPixels(g.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                      width * 4);
  SDL_RenderSetLogicalSize(g.renderer, g.view.w, g.view.h);
  return rc == 0;
}

}  // namespace hostwin
