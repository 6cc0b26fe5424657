// Texture mode at 16 bits against 32 bits in the same run: the present
// (the back buffer handed to the window as 32-bit rows, which at 16 bits
// widens every pixel) and a keyed 32 x 32 blit.  Each 16-bit figure is
// reported as a ratio to the 32-bit one ("x_32bit"), both full screen.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstring>
#include <vector>

#include "core/frame_timing.h"
#include "core/timer.h"
#include "media/draw/drawing.h"

namespace {

double DepthNowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// A clock on which every frame is already due: the present's pacing
// costs nothing.
class DueClock : public iMilliClock {
 public:
  uint32_t NowMs() override { return now_ += 100; }
  void SleepMs(uint32_t ms) override { now_ += ms; }

 private:
  uint32_t now_ = 1000;
};

// The window's side of a present: the frame's rows copied out, as an
// upload copies them.
std::vector<uint32_t>& DepthFrame() {
  static std::vector<uint32_t> frame(640 * 480);
  return frame;
}
bool CopyingSink(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch) {
  std::vector<uint32_t>& frame = DepthFrame();
  for (int32_t y = 0; y < height; ++y)
    std::memcpy(&frame[static_cast<size_t>(y) * width], pixels + static_cast<size_t>(y) * pitch,
                static_cast<size_t>(width) * 4);
  return true;
}

bool SetUpDepth(int32_t bpp) {
  if (!DDInit(1, 0, 640, 480, bpp, 0, 0, 1, 60, 0, nullptr, nullptr, 0)) return false;
  DDSetTransmit(255, 0, 255);
  return true;
}

// A round sprite with transparent corners, loaded keyed from its picture.
void MakeRoundSprite(DDSURFACEDATA* s) {
  DDCreateSurface(s, 32, 32, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0);
  DDFillSurfaceColor(s, 0);
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x) {
      const int32_t dx = 2 * x - 31, dy = 2 * y - 31;
      if (dx * dx + dy * dy < 31 * 31)
        DDFillRectColor(s, x, y, 1, 1, 0xFF000000u | uint32_t(x * 8) << 8 | uint32_t(y * 8));
    }
}

// Nanoseconds of one call of `work`, the best of a few rounds.
template <typename Work>
double BestNs(int32_t reps, Work work) {
  double best = 1e300;
  for (int32_t round = 0; round < 5; ++round) {
    const double start = DepthNowNs();
    for (int32_t i = 0; i < reps; ++i) {
      work(i);
      benchmark::ClobberMemory();
    }
    best = std::min(best, (DepthNowNs() - start) / reps);
  }
  return best;
}

void KeyedBlit(DDSURFACEDATA* sprite, int32_t n) {
  DDBlt(&g_DDBackBuffer, (n * 37) % 600, (n * 23) % 440, 32, 32, sprite, 0, 0, 1);
}

void BM_KeyedSprite32AtSixteenBits(benchmark::State& state) {
  DDSURFACEDATA sprite;
  if (!SetUpDepth(32)) return state.SkipWithError("DDInit 32 failed");
  MakeRoundSprite(&sprite);
  const double ns32 = BestNs(20000, [&](int32_t n) { KeyedBlit(&sprite, n); });
  DDReleaseSurface(&sprite);
  DDRelease();
  if (!SetUpDepth(16)) return state.SkipWithError("DDInit 16 failed");
  MakeRoundSprite(&sprite);
  int32_t n = 0;
  const double start = DepthNowNs();
  for (auto _ : state) {
    KeyedBlit(&sprite, n++);
    benchmark::ClobberMemory();
  }
  const double ns16 = (DepthNowNs() - start) / static_cast<double>(state.iterations());
  state.counters["ns_32bit"] = ns32;
  state.counters["x_32bit"] = ns16 / ns32;
  DDReleaseSurface(&sprite);
  DDRelease();
}

void BM_PresentAtSixteenBits(benchmark::State& state) {
  DueClock clock;
  SetMilliClock(&clock);
  ResetFrameTiming();
  DDSetPresentSink(&CopyingSink);
  if (!SetUpDepth(32)) return state.SkipWithError("DDInit 32 failed");
  const double ns32 = BestNs(200, [](int32_t) { PresentFrame(60, 0); });
  DDRelease();
  if (!SetUpDepth(16)) return state.SkipWithError("DDInit 16 failed");
  const double start = DepthNowNs();
  for (auto _ : state) {
    PresentFrame(60, 0);
    benchmark::ClobberMemory();
  }
  const double ns16 = (DepthNowNs() - start) / static_cast<double>(state.iterations());
  state.counters["ns_32bit"] = ns32;
  state.counters["x_32bit"] = ns16 / ns32;
  DDRelease();
  DDSetPresentSink(nullptr);
  SetMilliClock(nullptr);
}

BENCHMARK(BM_PresentAtSixteenBits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyedSprite32AtSixteenBits)->Unit(benchmark::kNanosecond);

}  // namespace
