#include "shell/headless.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "core/timer.h"
#include "media/draw/dd_present.h"
#include "platform/window.h"
#include "project/save_data_slots.h"
#include "shell/frame_dump.h"

namespace {

class VirtualClock : public iMilliClock {
 public:
  uint32_t NowMs() override { return now_; }
  void SleepMs(uint32_t ms) override { now_ += ms; }
  bool MovesOnlyBySleeps() const override { return true; }

 private:
  uint32_t now_ = 0;
};

VirtualClock* g_clock = nullptr;

void FixedDate(SYSTEMTIME& time) {
  time = SYSTEMTIME{};
  time.wYear = 2000;
  time.wMonth = 1;
  time.wDay = 1;
  time.wDayOfWeek = 6;
}

struct FrameOutput {
  bool bHash = false;
  std::vector<FrameDump> dumps;
  std::vector<bool> saved;
  uint32_t nPresented = 0;
  std::vector<uint32_t> frame;
};
FrameOutput g_output;

bool PresentSink(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch) {
  FrameOutput& o = g_output;
  const uint32_t number = ++o.nPresented;
  if (o.bHash) {
    // Out with its frame, also when the output is a pipe.
    std::printf("frame %u hash %016" PRIx64 "\n", number, HashFrame(pixels, width, height, pitch));
    std::fflush(stdout);
  }
  // A 640 x 480 frame, rows packed: the pixels themselves when they are
  // one, else a copy row by row, 0 outside the picture.
  constexpr int32_t kW = hostwin::kFrameWidth;
  constexpr int32_t kH = hostwin::kFrameHeight;
  const uint32_t* frame = pixels;
  if (width != kW || height < kH || pitch != kW) {
    const int32_t rows = std::min(height, kH);
    const size_t rowPixels = static_cast<size_t>(std::clamp(width, 0, kW));
    if (width < kW || height < kH) o.frame.assign(static_cast<size_t>(kW) * kH, 0);
    else o.frame.resize(static_cast<size_t>(kW) * kH);
    for (int32_t y = 0; y < rows; ++y)
      std::memcpy(&o.frame[static_cast<size_t>(y) * kW],
                  pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch),
                  rowPixels * sizeof(uint32_t));
    frame = o.frame.data();
  }
  for (size_t i = 0; i < o.dumps.size(); ++i)
    if (static_cast<uint32_t>(o.dumps[i].nFrame) == number && SaveFrameBmp(o.dumps[i].path, frame))
      o.saved[i] = true;
  return hostwin::Present(frame);
}

}  // namespace

void InstallVirtualClock() {
  if (g_clock == nullptr) g_clock = new VirtualClock;
  SetMilliClock(g_clock);
  SetLocalTimeSource(&FixedDate);
}

void UninstallVirtualClock() {
  SetMilliClock(nullptr);
  SetLocalTimeSource(nullptr);
  delete g_clock;
  g_clock = nullptr;
}

void InstallFrameOutput(const PlayerOptions& options) {
  g_output = FrameOutput{};
  g_output.bHash = options.bFrameHash;
  g_output.dumps = options.dumps;
  g_output.saved.assign(options.dumps.size(), false);
  DDSetPresentSink(&PresentSink);
}

void UninstallFrameOutput() { DDSetPresentSink(nullptr); }

uint32_t PresentedFrames() { return g_output.nPresented; }

std::vector<FrameDump> MissingDumps() {
  std::vector<FrameDump> missing;
  for (size_t i = 0; i < g_output.dumps.size(); ++i)
    if (!g_output.saved[i]) missing.push_back(g_output.dumps[i]);
  return missing;
}
