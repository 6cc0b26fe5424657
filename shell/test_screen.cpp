#include "shell/test_screen.h"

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

void DrawTestFrame(uint32_t frame, uint32_t* pixels) {
  for (int32_t y = 0; y < kH; ++y) {
    const uint32_t g = static_cast<uint32_t>(y * 255 / (kH - 1));
    for (int32_t x = 0; x < kW; ++x) {
      const uint32_t r = static_cast<uint32_t>(x * 255 / (kW - 1));
      pixels[y * kW + x] = 0xFF000000u | (r << 16) | (g << 8) | 0x40u;
    }
  }
  const int32_t left = TestSquareLeft(frame);
  for (int32_t y = kTestSquareTop; y < kTestSquareTop + kTestSquareSize; ++y)
    for (int32_t x = left; x < left + kTestSquareSize; ++x) pixels[y * kW + x] = 0xFFFFFFFFu;
  for (int32_t bit = 0; bit < kBits; ++bit) {
    const uint32_t colour = (frame >> bit) & 1u ? 0xFFFFFFFFu : 0xFF000000u;
    const int32_t x0 = kW - (bit + 1) * kCell;
    for (int32_t y = 0; y < kCell; ++y)
      for (int32_t x = x0 + 1; x < x0 + kCell - 1; ++x) pixels[y * kW + x] = colour;
  }
}
