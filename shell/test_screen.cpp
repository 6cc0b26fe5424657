#include "shell/test_screen.h"

#include "media/draw/drawing.h"
#include "platform/window.h"

namespace {
constexpr int32_t kW = hostwin::kFrameWidth;
constexpr int32_t kH = hostwin::kFrameHeight;
constexpr int32_t kCell = 16;  // binary cells of the frame number
constexpr int32_t kBits = 16;
}  // namespace

int32_t TestSquareLeft(uint32_t frame) {
  const uint32_t travel = kW - kTestSquareSize;  // 576: 144 steps of 4
  const uint32_t step = (frame * 4u) % (2u * travel);
  return static_cast<int32_t>(step <= travel ? step : 2u * travel - step);
}

uint32_t TestRampColour(int32_t x, int32_t y) {
  const uint32_t r = static_cast<uint32_t>(x * 255 / (kW - 1));
  const uint32_t g = static_cast<uint32_t>(y * 255 / (kH - 1));
  return 0xFF000000u | (r << 16) | (g << 8) | 0x40u;
}

bool MakeTestRamp(DDSURFACEDATA* ramp) {
  return DDCreateSurface(ramp, kW, kH, 0, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0) && PaintTestRamp(ramp);
}

bool PaintTestRamp(DDSURFACEDATA* ramp) {
  cSurfaceLock lock(ramp);
  if (!lock.Locked()) return false;
  for (int32_t y = 0; y < lock.m_nHeight; ++y)
    for (int32_t x = 0; x < lock.m_nWidth; ++x) lock.Put(x, y, TestRampColour(x, y));
  return true;
}

void DrawTestFrame(uint32_t frame, DDSURFACEDATA* ramp) {
  DDSURFACEDATA* back = &g_DDBackBuffer;
  DDBlt(back, 0, 0, kW, kH, ramp, 0, 0, 0);
  DDFillRectColor(back, TestSquareLeft(frame), kTestSquareTop, kTestSquareSize, kTestSquareSize,
                  0xFFFFFFFFu);
  for (int32_t bit = 0; bit < kBits; ++bit) {
    const uint32_t colour = (frame >> bit) & 1u ? 0xFFFFFFFFu : 0xFF000000u;
    DDFillRectColor(back, kW - (bit + 1) * kCell + 1, 0, kCell - 2, kCell, colour);
  }
}
