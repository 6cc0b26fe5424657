// Surface mode at 8 and 16 bits against 32: the present (the frame turned
// into 32-bit pixels and handed on) and a keyed 32 x 32 blit.  Each figure
// is reported as a ratio to the same work at 32 bits, measured in the same
// run ("x_32bit").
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

// Where presented frames go: copied once, as the window's upload would.
std::vector<uint32_t> g_depthFrame(640 * 480);
bool CopySink(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch) {
  for (int32_t y = 0; y < height; ++y)
    std::memcpy(&g_depthFrame[static_cast<size_t>(y) * width], pixels + static_cast<size_t>(y) * pitch,
                static_cast<size_t>(width) * 4);
  benchmark::DoNotOptimize(g_depthFrame.data());
  return true;
}

enum class DepthWork { kPresent, kKeyedBlit };

// The work at `bpp` in full-screen surface mode: `state`'s loop when given,
// else the best of five timed rounds.  Nanoseconds per call.
double RunAt(int32_t bpp, DepthWork work, benchmark::State* state) {
  if (!DDInit(0, 0, 640, 480, bpp, 0, 0, 1, 60, 0, nullptr, nullptr, 0)) {
    if (state != nullptr) state->SkipWithError("DDInit failed");
    return 0;
  }
  DDSetPresentSink(&CopySink);
  DDSetTransmit(255, 0, 255);
  const uint32_t key = g_DDTransmit;
  DDSURFACEDATA sprite;
  DDCreateSurface(&sprite, 32, 32, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0);
  {
    // A round sprite: the key outside the disc.
    cSurfaceLock lock(&sprite);
    for (int32_t y = 0; y < 32; ++y)
      for (int32_t x = 0; x < 32; ++x) {
        const int32_t dx = 2 * x - 31, dy = 2 * y - 31;
        lock.Put(x, y, dx * dx + dy * dy < 31 * 31 ? uint32_t(1 + x * 7 + y) : key);
      }
  }
  DDFillSurface(&g_DDBackBuffer, 3);
  int32_t n = 0;
  auto once = [&] {
    if (work == DepthWork::kPresent) {
      PresentFrame(0, 0);
    } else {
      DDBlt(&g_DDBackBuffer, (n * 37) % 600, (n * 23) % 440, 32, 32, &sprite, 0, 0, 1);
      ++n;
    }
    benchmark::ClobberMemory();
  };
  double ns = 0;
  if (state != nullptr) {
    const double start = NowNs();
    for (auto _ : *state) once();
    ns = (NowNs() - start) / static_cast<double>(state->iterations());
  } else {
    const int32_t reps = work == DepthWork::kPresent ? 200 : 200000;
    ns = 1e300;
    for (int32_t round = 0; round < 5; ++round) {
      const double start = NowNs();
      for (int32_t i = 0; i < reps; ++i) once();
      ns = std::min(ns, (NowNs() - start) / reps);
    }
  }
  DDReleaseSurface(&sprite);
  DDSetPresentSink(nullptr);
  DDRelease();
  return ns;
}

void Report(benchmark::State& state, DepthWork work) {
  const double ns32 = RunAt(32, work, nullptr);
  const double ns = RunAt(static_cast<int32_t>(state.range(0)), work, &state);
  state.counters["ns_32bit"] = ns32;
  state.counters["x_32bit"] = ns32 > 0 ? ns / ns32 : 0;
}

void BM_SurfacePresent(benchmark::State& state) { Report(state, DepthWork::kPresent); }
void BM_SurfaceKeyedBlit32x32(benchmark::State& state) { Report(state, DepthWork::kKeyedBlit); }

// Argument: bits per pixel.
BENCHMARK(BM_SurfacePresent)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SurfaceKeyedBlit32x32)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kNanosecond);

}  // namespace
