// Blits of the drawing layer, each reported as a ratio to memcpy of the
// bytes it writes, memcpy measured in the same run ("x_memcpy").
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "media/draw/drawing.h"

namespace {

double NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Nanoseconds of one memcpy of `bytes`, the best of a few rounds.
double MemcpyNs(size_t bytes) {
  std::vector<uint8_t> from(bytes, 1), to(bytes, 0);
  const int32_t reps = static_cast<int32_t>(std::max<size_t>(1, (64u << 20) / bytes));
  double best = 1e300;
  for (int32_t round = 0; round < 5; ++round) {
    const double start = NowNs();
    for (int32_t i = 0; i < reps; ++i) {
      from[static_cast<size_t>(i) % bytes] = static_cast<uint8_t>(i);
      std::memcpy(to.data(), from.data(), bytes);
      benchmark::ClobberMemory();
    }
    best = std::min(best, (NowNs() - start) / reps);
  }
  return best;
}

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

// A surface of the size whose pixels are f(x, y), in video memory.
void Make(DDSURFACEDATA* s, int32_t w, int32_t h, int32_t colorKey,
          uint32_t (*f)(int32_t, int32_t)) {
  DDCreateSurface(s, w, h, colorKey, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0);
  cSurfaceLock lock(s);
  for (int32_t y = 0; y < lock.m_nHeight; ++y)
    for (int32_t x = 0; x < lock.m_nWidth; ++x) lock.Put(x, y, f(x, y));
}

uint32_t Opaque(int32_t x, int32_t y) { return 0xFF000000u | uint32_t(x * 7 + y * 3); }
uint32_t Half(int32_t x, int32_t y) { return 0x80000000u | uint32_t(x * 7 + y * 3); }
// A round sprite: transparent corners (alpha 0 in texture mode, the key
// in surface mode).
uint32_t Round(int32_t x, int32_t y) {
  const int32_t dx = 2 * x - 31, dy = 2 * y - 31;
  const bool inside = dx * dx + dy * dy < 31 * 31;
  if (!inside) return DDIsTextureMode() ? 0u : 0xFF00FFu;
  return 0xFF000000u | uint32_t(x * 8) << 8 | uint32_t(y * 8);
}

// Runs `draw` and reports its time against memcpy of `bytes`.
template <typename Draw>
void Measure(benchmark::State& state, size_t bytes, Draw draw) {
  const double memcpyNs = MemcpyNs(bytes);
  const double start = NowNs();
  for (auto _ : state) {
    draw();
    benchmark::ClobberMemory();
  }
  const double ns = (NowNs() - start) / static_cast<double>(state.iterations());
  state.counters["x_memcpy"] = ns / memcpyNs;
  state.counters["memcpy_ns"] = memcpyNs;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_OpaqueCopyFullScreen(benchmark::State& state) {
  const Layer layer = static_cast<Layer>(state.range(0));
  if (!SetUp(state, layer)) return;
  DDSURFACEDATA picture;
  Make(&picture, 640, 480, 0, Opaque);
  Measure(state, 640 * 480 * 4, [&] { DDBlt(&g_DDBackBuffer, 0, 0, 640, 480, &picture, 0, 0, 0); });
  DDReleaseSurface(&picture);
  DDRelease();
}

// The virtual back buffer's copy: alpha disabled, every texel opaque.
void BM_VirtualCopyFullScreen(benchmark::State& state) {
  if (!SetUp(state, Layer::kTexture)) return;
  DDSetVirtualMode(1);
  Measure(state, 640 * 480 * 4, [] { DDCopyVirtualToBack(); });
  DDSetVirtualMode(0);
  DDRelease();
}

void BM_KeyedSprite32(benchmark::State& state) {
  const Layer layer = static_cast<Layer>(state.range(0));
  if (!SetUp(state, layer)) return;
  DDSURFACEDATA sprite;
  Make(&sprite, 32, 32, 1, Round);
  int32_t n = 0;
  Measure(state, 32 * 32 * 4, [&] {
    DDBlt(&g_DDBackBuffer, (n * 37) % 600, (n * 23) % 440, 32, 32, &sprite, 0, 0, 1);
    ++n;
  });
  DDReleaseSurface(&sprite);
  DDRelease();
}

// Texture mode: a picture of half-translucent texels blitted with its
// alpha.  Surface mode's only blended blit: the half-and-half copy.
void BM_AlphaBlendFullScreen(benchmark::State& state) {
  const Layer layer = static_cast<Layer>(state.range(0));
  if (!SetUp(state, layer)) return;
  DDSURFACEDATA picture;
  Make(&picture, 640, 480, 0, Half);
  Measure(state, 640 * 480 * 4, [&] {
    if (layer == Layer::kTexture)
      DDBlt(&g_DDBackBuffer, 0, 0, 640, 480, &picture, 0, 0, 1);
    else
      DDHalfAlphaBlt(&g_DDBackBuffer, 0, 0, 640, 480, &picture, 0, 0, 1, nullptr);
  });
  DDReleaseSurface(&picture);
  DDRelease();
}

// Texture mode's translucent copy: an opaque picture at a vertex alpha.
void BM_TranslucentCopyFullScreen(benchmark::State& state) {
  if (!SetUp(state, Layer::kTexture)) return;
  DDSURFACEDATA picture;
  Make(&picture, 640, 480, 0, Opaque);
  Measure(state, 640 * 480 * 4, [&] {
    DDAlphaBlt(&g_DDBackBuffer, 0, 0, 640, 480, &picture, 0, 0, 1, nullptr, 100);
  });
  DDReleaseSurface(&picture);
  DDRelease();
}

void BM_StretchedSprite2x(benchmark::State& state) {
  const Layer layer = static_cast<Layer>(state.range(0));
  if (!SetUp(state, layer)) return;
  DDSURFACEDATA sprite;
  Make(&sprite, 32, 32, 1, Round);
  int32_t n = 0;
  Measure(state, 64 * 64 * 4, [&] {
    DDStretchBlt(&g_DDBackBuffer, (n * 37) % 570, (n * 23) % 410, 64, 64, &sprite, 0, 0, 32, 32, 1);
    ++n;
  });
  DDReleaseSurface(&sprite);
  DDRelease();
}

// Argument 0: texture mode, 1: surface mode.
BENCHMARK(BM_OpaqueCopyFullScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VirtualCopyFullScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyedSprite32)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_AlphaBlendFullScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslucentCopyFullScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StretchedSprite2x)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
