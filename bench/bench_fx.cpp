// Per-pixel effects: a full-screen fade step and a 64 x 64 rotation blit,
// in each mode (argument 0: texture mode, 1: surface mode).
#include <benchmark/benchmark.h>

#include "media/draw/drawing.h"

namespace {

enum class Layer { kTexture, kSurface };

bool SetUp(benchmark::State& state, Layer layer) {
  if (!DDInit(layer == Layer::kTexture ? 1 : 0, 0, 640, 480, 32, 0, 1, 1, 60, 0, nullptr, nullptr,
              0)) {
    state.SkipWithError("DDInit failed");
    return false;
  }
  DDSetTransmit(255, 0, 255);
  return true;
}

uint32_t Picture(int32_t x, int32_t y) { return 0xFF000000u | uint32_t(x * 3) << 8 | uint32_t(y); }

void Paint(DDSURFACEDATA* s) {
  cSurfaceLock lock(s);
  for (int32_t y = 0; y < lock.m_nHeight; ++y)
    for (int32_t x = 0; x < lock.m_nWidth; ++x) lock.Put(x, y, Picture(x, y));
}

// Steps of a fade-out on a 640 x 480 screen, step 10: each call draws one
// step, and a finished fade starts again at the next call, so the time is
// that of an average step of the whole fade (surface mode keeps the
// picture at every fade's first step; texture mode's first step, at alpha
// 0, draws nothing).
void BM_FadeStepFullScreen(benchmark::State& state) {
  if (!SetUp(state, static_cast<Layer>(state.range(0)))) return;
  Paint(&g_DDBackBuffer);
  for (auto _ : state) {
    DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
  DDFadeOut(g_Palette, 0, 255, 0, 0, 0, 10, g_PaletteSaved, 1);
  DDRelease();
}

// Surface mode's fade of the picture alone (DDFade_UnPal), full screen.
void BM_FadeUnPalFullScreen(benchmark::State& state) {
  if (!SetUp(state, Layer::kSurface)) return;
  Paint(&g_DDOffScreen);
  for (auto _ : state) {
    DDFade_UnPal(&g_DDBackBuffer, 128, 0, 0, 0, &g_DDOffScreen);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
  DDRelease();
}

// A 64 x 64 picture turned by 30 degrees onto the screen: texture mode's
// turned quad (argument 0), surface mode's fixed-point pixel path (1), and
// texture mode's pixel path onto a plain texture (2).
void BM_Rotate64(benchmark::State& state) {
  const int32_t kind = static_cast<int32_t>(state.range(0));
  if (!SetUp(state, kind == 1 ? Layer::kSurface : Layer::kTexture)) return;
  DDSURFACEDATA sprite, plain;
  DDCreateSurface(&sprite, 64, 64, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0);
  Paint(&sprite);
  DDSURFACEDATA* target = &g_DDBackBuffer;
  if (kind == 2) {
    DDCreateSurface(&plain, 640, 480, 0, 0, DTMEMORYTYPE_SYSTEM, 0, 0);
    target = &plain;
  }
  int32_t n = 0;
  for (auto _ : state) {
    DDRotateBlt(target, 40 + (n * 37) % 560, 40 + (n * 23) % 400, 64, 64, 32, 32, 30, &sprite, 0, 0,
                1);
    ++n;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 64 * 64);
  DDReleaseSurface(&plain);
  DDReleaseSurface(&sprite);
  DDRelease();
}

BENCHMARK(BM_FadeStepFullScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FadeUnPalFullScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rotate64)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
