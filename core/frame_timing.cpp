#include "core/frame_timing.h"

#include <cmath>

#include "core/report.h"
#include "core/timer.h"

namespace {

FrameTimingState g_ft;
bool g_backEndRunning = false;
DebugTextWriter g_debugText = nullptr;

// Adds a sample to a ring of 16; when the ring is full again its average is
// renewed.
void PushSample(uint32_t (&ring)[16], uint32_t& pos, uint32_t& average, uint32_t value) {
  ring[pos] = value;
  if (++pos < 16) return;
  pos = 0;
  uint32_t sum = 0;
  for (uint32_t v : ring) sum += v;
  average = sum >> 4;
}

// Whether the frame numbered nFrameCt_OneSec of the running second is due
// at `now`.
bool DueAt(uint32_t fps, uint32_t now) {
  const double period = 1000.0 / fps;
  // Absolute times as doubles: the base as it stands, and now unwrapped
  // against it (the base may lie up to one frame ahead of now).
  const double base = static_cast<double>(g_ft.dwTime_OneSec);
  const double nowAt = base + static_cast<double>(static_cast<int32_t>(now - g_ft.dwTime_OneSec));
  return base + g_ft.nFrameCt_OneSec * period <= nowAt;
}

// How long ago frame number `frame` of the running second was due at `now`,
// in ms (negative while it is not due yet).
double Overdue(uint32_t fps, uint32_t now, uint32_t frame) {
  const double base = static_cast<double>(g_ft.dwTime_OneSec);
  const double nowAt = base + static_cast<double>(static_cast<int32_t>(now - g_ft.dwTime_OneSec));
  return nowAt - (base + frame * (1000.0 / fps));
}

}  // namespace

uint32_t StopwatchStart() {
  g_ft.bStopwatchStarted = true;
  g_ft.dwStopwatchStart = timeGetTime();
  return g_ft.dwStopwatchStart;
}

uint32_t StopwatchElapsed(int32_t measure) {
  if (!g_ft.bStopwatchStarted) StopwatchStart();
  if (measure != 0) g_ft.dwStopwatchElapsed = timeGetTime() - g_ft.dwStopwatchStart;
  return g_ft.dwStopwatchElapsed;
}

uint32_t CountFps(int32_t count) {
  if (!g_ft.bFpsStarted) {
    g_ft.bFpsStarted = true;
    g_ft.dwFpsWindowStart = timeGetTime();
  }
  if (count != 0) {
    const uint32_t now = timeGetTime();
    g_ft.dwFpsLastFrame = now;
    if (now - g_ft.dwFpsWindowStart > 999) {
      g_ft.nFps = g_ft.nFpsFrames;
      g_ft.dwFpsWindowStart = now;
      g_ft.nFpsFrames = 0;
      return g_ft.nFps;
    }
    ++g_ft.nFpsFrames;
  }
  return g_ft.nFps;
}

bool LimitFrameRate(uint32_t fps) {
  if (!g_ft.bLimiterStarted) {
    g_ft.bLimiterStarted = true;
    g_ft.dwNextFrame = timeGetTime();
  }
  const uint32_t now = timeGetTime();
  if (fps == 0) return true;
  if (!TimeReached(now, g_ft.dwNextFrame)) return false;
  g_ft.dwNextFrame = now + 1000 / fps;
  return true;
}

// The pacing of both presents (frame_timing.h).  `lookAhead` is the frame,
// counted from the one let through now, whose lateness tells a stall: 0
// when the wait stands after the frame's work (WaitFrame), 1 when the frame
// waited at its start (WaitStartedFrame); either way a stall is then a
// frame's work of more than two frame periods.
static bool Pace(uint32_t fps, int32_t show, DDSURFACEDATA* font, uint32_t lookAhead) {
  if (!g_backEndRunning) return true;
  if (fps == 0) {
    // Unpaced; whatever rate follows begins a second of its own.
    g_ft.nFps_OneSec = 0;
    return true;
  }
  if (!g_ft.bPacingStarted || g_ft.nFps_OneSec != fps) {
    // The first frame, or a new rate: a second begins now, its first frame
    // due at once (frames counted at the old rate would hold it back).
    g_ft.bPacingStarted = true;
    g_ft.dwTime_OneSec = timeGetTime();
    g_ft.nFrameCt_OneSec = 0;
    g_ft.nFps_OneSec = fps;
  }
  const bool overlay = show != 0 && font != nullptr;
  if (overlay && g_ft.bOverlayReady) {
    g_ft.bOverlayReady = false;
    PushSample(g_ft.dwFrameTimes, g_ft.nFrameTimePos, g_ft.dwFrameTimeAve, StopwatchElapsed(0));
    PushSample(g_ft.dwFpsValues, g_ft.nFpsValuePos, g_ft.dwFpsAve, CountFps(0));
  }
  const uint32_t now = timeGetTime();
  if (!DueAt(fps, now)) return false;
  // A stall (a dialog, a lost focus, a slow load): a new second begins now,
  // this frame its first, so the frames after it keep their periods instead
  // of making up the lost time one after another.
  if (Overdue(fps, now, g_ft.nFrameCt_OneSec + lookAhead) > 1000.0 / fps) {
    g_ft.dwTime_OneSec = now;
    g_ft.nFrameCt_OneSec = 0;
  }
  if (++g_ft.nFrameCt_OneSec >= fps) {
    // The next second begins where this one ends (a game more than a period
    // behind has begun a new second above).
    g_ft.nFrameCt_OneSec = 0;
    g_ft.dwTime_OneSec += 1000;
  }
  if (overlay) {
    if (g_debugText != nullptr)
      g_debugText(font, 0, 16,
                  Format("FPS-Ave %u(%u)\ndwTime_OneSec %u\nnFrameCt_OneSec %u", g_ft.dwFpsAve,
                         g_ft.dwFrameTimeAve, g_ft.dwTime_OneSec, g_ft.nFrameCt_OneSec));
    g_ft.bOverlayReady = true;
  }
  return true;
}

bool WaitFrame(uint32_t fps, int32_t show, DDSURFACEDATA* font) { return Pace(fps, show, font, 0); }

bool WaitStartedFrame(uint32_t fps) { return Pace(fps, 0, nullptr, 1); }

bool FrameDue(uint32_t fps) {
  if (!g_backEndRunning || fps == 0) return true;
  if (!g_ft.bPacingStarted || g_ft.nFps_OneSec != fps) return true;
  return DueAt(fps, timeGetTime());
}

uint32_t FrameDueTime(uint32_t fps) {
  const uint32_t now = timeGetTime();
  if (FrameDue(fps)) return now;
  // From the frame's due time rounded up, stepped to the exact first
  // millisecond DueAt grants (its sums are made in doubles).
  const double offset = std::ceil(g_ft.nFrameCt_OneSec * (1000.0 / fps));
  uint32_t due = g_ft.dwTime_OneSec + static_cast<uint32_t>(offset);
  if (!TimeReached(due, now + 1)) due = now + 1;
  while (!DueAt(fps, due)) ++due;
  while (due - 1 != now && DueAt(fps, due - 1)) --due;
  return due;
}

bool FrameSkipCount(int32_t mode, uint32_t n) {
  if (mode == 0) {
    g_ft.nSkipCount = 0;
    return false;
  }
  if (mode == 2) return g_ft.nSkipCount == 0;
  if (++g_ft.nSkipCount >= n) {
    g_ft.nSkipCount = 0;
    return true;
  }
  return false;
}

void SetDrawingBackEndRunning(bool running) { g_backEndRunning = running; }

void SetDebugTextWriter(DebugTextWriter writer) { g_debugText = writer; }

const FrameTimingState& GetFrameTimingState() { return g_ft; }

void ResetFrameTiming() { g_ft = FrameTimingState{}; }
