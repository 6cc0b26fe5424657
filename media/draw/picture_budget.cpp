#include "media/draw/picture_budget.h"

#include <atomic>

namespace {

// A surface may be freed on another thread than the one that loaded it.
std::atomic<int64_t> g_nHeld{0};
std::atomic<int64_t> g_nBound{kMaxPicturePixelsHeld};

}  // namespace

int64_t PicturePixelsHeld() { return g_nHeld; }

int64_t PicturePixelsLeft() {
  const int64_t left = g_nBound - g_nHeld;
  return left > 0 ? left : 0;
}

void AddPicturePixels(int64_t pixels) { g_nHeld += pixels; }

void SetPicturePixelsBoundForTest(int64_t pixels) {
  g_nBound = pixels != 0 ? pixels : kMaxPicturePixelsHeld;
}
