#include <SDL.h>

#include <chrono>

#include "platform/window.h"

namespace hostwin {

namespace {

// How often a long load reads the window system's events at most.
constexpr auto kPeekEvery = std::chrono::milliseconds(10);
std::chrono::steady_clock::time_point g_lastPeek;

bool CloseEventQueued() {
  SDL_Event events[64];
  if (SDL_PeepEvents(events, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return true;
  const int n = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  for (int i = 0; i < n; ++i)
    if (events[i].window.event == SDL_WINDOWEVENT_CLOSE) return true;
  return false;
}

}  // namespace

bool CloseEventWaiting() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const auto now = std::chrono::steady_clock::now();
  if (now - g_lastPeek < kPeekEvery) return false;
  g_lastPeek = now;
  SDL_PumpEvents();
  return CloseEventQueued();
}

}  // namespace hostwin
