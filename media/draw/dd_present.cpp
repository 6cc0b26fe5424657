#include "media/draw/dd_present.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/frame_timing.h"
#include "core/screen_size.h"
#include "core/timer.h"
#include "core/winmsg.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_internal.h"
#include "media/draw/dd_restore.h"
#include "media/draw/dd_scene.h"
#include "media/draw/pixel_surface.h"
#include "media/draw/frame_convert.h"
#include "platform/window.h"

namespace {

// The game window takes frames of the screen's size; another size is shown
// from its top-left corner on black.
static_assert(hostwin::kFrameWidth == kScreenWidth && hostwin::kFrameHeight == kScreenHeight);
bool WindowSink(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch) {
  if (!hostwin::IsOpen()) return false;
  constexpr int32_t kW = kScreenWidth;
  constexpr int32_t kH = kScreenHeight;
  if (width == kW && height == kH && pitch == kW) return hostwin::Present(pixels);
  static std::vector<uint32_t> frame;
  frame.assign(static_cast<size_t>(kW) * kH, 0xFF000000u);
  for (int32_t y = 0; y < std::min(height, kH); ++y)
    std::memcpy(&frame[static_cast<size_t>(y) * kW], pixels + static_cast<size_t>(y) * pitch,
                static_cast<size_t>(std::min(width, kW)) * 4);
  return hostwin::Present(frame.data());
}

DDPresentSink g_sink = nullptr;
int32_t g_presentByCopy = 0;

// Frames of 32 bits go to the sink as they are; others are converted
// first, 8-bit ones through the display palette as it is now.
void Show(const cPixelSurface* pixels, int32_t width, int32_t height) {
  if (pixels == nullptr) return;
  const DDPresentSink sink = g_sink != nullptr ? g_sink : &WindowSink;
  width = std::min(width, pixels->Width());
  height = std::min(height, pixels->Height());
  if (pixels->Bytes() == 4) {
    sink(pixels->Row32(0), width, height, pixels->Pitch());
    return;
  }
  static std::vector<uint32_t> frame;
  frame.resize(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0));
  static const PALETTE kNoPalette{};
  if (ConvertFrameTo32(*pixels, width, height, frame.data(), width,
                       g_lpDD != nullptr ? g_lpDD->Palette : kNoPalette))
    sink(frame.data(), width, height, width);
}

// Surface mode's flip: the chain moves on by one, the front showing what
// was the first back buffer.
void Flip() {
  auto& chain = g_lpDD->FlipChain;
  if (chain.size() < 2 || !g_DDPrimary.lpDDraw || !g_DDBackBuffer.lpDDraw) return;
  std::rotate(chain.begin(), chain.begin() + 1, chain.end());
  g_DDPrimary.lpDDraw->lpDDSurface = chain[0];
  g_DDBackBuffer.lpDDraw->lpDDSurface = chain[1];
}

// A window whose client area is the back buffer pixel for pixel shows the
// back buffer's own pixels: the primary is given them at the first present
// instead of a copy of them at every present.  After each present the
// primary holds the frame shown, as the copy would have left it; nothing
// reads or writes the primary between presents.  DDRestore gives the
// primary its own pixels back (it clears them).
bool WindowSharesBackBuffer() {
  std::shared_ptr<cPixelSurface>& front = g_DDPrimary.lpDDraw->lpDDSurface;
  const std::shared_ptr<cPixelSurface>& back = g_DDBackBuffer.lpDDraw->lpDDSurface;
  if (!front || !back) return false;
  if (front == back) return true;
  const RECT& rc = g_lpDD->rcClient;
  const int32_t w = g_DDBackBuffer.nWidth, h = g_DDBackBuffer.nHeight;
  if (rc.left != 0 || rc.top != 0 || rc.right != w || rc.bottom != h) return false;
  if (g_DDPrimary.nWidth != w || g_DDPrimary.nHeight != h) return false;
  if (back->Width() != w || back->Height() != h || front->Width() != w || front->Height() != h ||
      back->Format() != front->Format())
    return false;
  front = back;
  return true;
}

// Waits until the frame at `fps` is due and counts it.
void PaceFrame(uint32_t fps, int32_t bShowTiming, DDSURFACEDATA* lpTimingFont) {
  while (!WaitFrame(fps, bShowTiming, lpTimingFont)) SleepToward(FrameDueTime(fps));
}

void PresentPlain(uint32_t nTargetFps, int32_t bFastStage) {
  // The wait a display would make before the copy or the flip (for its
  // vertical blank), on the clock at the target rate instead, fast stages
  // included; a frame that cannot be shown is paced all the same.  The
  // frame waited at its start already (WaitFrameDD): a stall is told by the
  // frame after it.
  while (!WaitStartedFrame(nTargetFps)) SleepToward(FrameDueTime(nTargetFps));
  if (DDIsSurfaceLost(&g_DDPrimary) || DDIsSurfaceLost(&g_DDBackBuffer)) return;
  const DDCONFIG& c = g_DDConfig;
  if (c.bWindowed) {
    if (WindowSharesBackBuffer()) {
      Show(g_DDBackBuffer.Pixels(), g_DDBackBuffer.nWidth, g_DDBackBuffer.nHeight);
      return;
    }
    // The whole back buffer onto the window's client area.
    const RECT& rc = g_lpDD->rcClient;
    DDStretchBlt(&g_DDPrimary, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 &g_DDBackBuffer, 0, 0, g_DDBackBuffer.nWidth, g_DDBackBuffer.nHeight, 0);
  } else if (g_presentByCopy || bFastStage) {
    DDBlt(&g_DDPrimary, 0, 0, c.nWidth, c.nHeight, &g_DDBackBuffer, 0, 0, 0);
  } else {
    Flip();
  }
  Show(g_DDPrimary.Pixels(), g_DDPrimary.nWidth, g_DDPrimary.nHeight);
}

}  // namespace

void DDSetPresentSink(DDPresentSink sink) { g_sink = sink; }

void DDSetPresentByCopy(int32_t bCopy) { g_presentByCopy = bCopy ? 1 : 0; }

int32_t DDFlip(uint32_t nTargetFps, int32_t bShowTiming, DDSURFACEDATA* lpTimingFont) {
  if (!DDIsTextureMode()) return 1;
  // The virtual back buffer is shown as it is where the copy would copy
  // its words as they are (dd_scene.h), unless the timing overlay is to be
  // drawn after the copy.
  const cPixelSurface* direct = nullptr;
  uint64_t directWrites = 0;
  if (lpDTCon->bVirtual) {
    if ((bShowTiming == 0 || lpTimingFont == nullptr) && DDLeaveVirtualCopy()) {
      direct = g_DDVirBackBuffer.Pixels();
      directWrites = direct->Writes();
    } else {
      DDCopyVirtualToBack();
    }
  } else {
    DDSettleBackBuffer();
  }
  // With vsync too: the display's refresh is not the rate asked for.
  PaceFrame(nTargetFps, bShowTiming, lpTimingFont);
  DDEndScene();
  if (g_lpDevice == nullptr || g_lpDevice->bLost) return 0;
  // A restore while waiting gave the back buffer new pixels and dropped
  // the debt: those are shown, as after a copy.
  if (direct != nullptr && lpDTCon->bBackBehind && g_DDVirBackBuffer.Pixels() == direct &&
      direct->Writes() == directWrites)
    Show(direct, g_DDBackBuffer.nWidth, g_DDBackBuffer.nHeight);
  else
    Show(g_DDBackBuffer.Pixels(), g_DDBackBuffer.nWidth, g_DDBackBuffer.nHeight);
  return 1;
}

void PresentFrame(uint32_t nTargetFps, int32_t bFastStage) {
  if (DDIsTextureMode()) {
    if (DDFlip(nTargetFps, 0, nullptr) == 0 && g_DDConfig.bWindowed)
      SendMessageA(g_hMainWindow, WM_DDRESTORE, 0, 0);
    return;
  }
  if (DDIsSurfaceMode()) PresentPlain(nTargetFps, bFastStage);
}

void WaitFrameDD(uint32_t nFps) {
  if (!DDIsSurfaceMode()) return;
  while (!FrameDue(nFps)) SleepToward(FrameDueTime(nFps));
}
