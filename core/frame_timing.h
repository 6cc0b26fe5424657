#pragma once
// The clocks that pace frames and measure them.
//
// All times come from timeGetTime (core/timer.h), unsigned 32-bit
// milliseconds; every comparison takes differences modulo 2^32, so the
// clock's wrap changes nothing.  Each clock starts on its first call.  The
// game context alone calls these; their state is plain module state.
#include <cstdint>
#include <string>

struct DDSURFACEDATA;

// Remembers and returns the current time (the start of a frame).
uint32_t StopwatchStart();
// `measure` non-zero: measures, stores and returns the time since
// StopwatchStart; 0: the last stored value.
uint32_t StopwatchElapsed(int32_t measure);

// `count` non-zero counts a frame; once more than 999 ms have passed since
// the window began, the frames counted become the published value and a new
// window begins (the frame that ends a window is not counted).  Returns the
// last published frames per second.
uint32_t CountFps(int32_t count);

// A simple frame limiter: true when the next frame is due (then the
// following one is due 1000 / fps ms later, 16 ms at 60, so 62.5 frames a
// second); always true for fps 0.  Frames are not paced by it: WaitFrame's
// clock keeps the exact rate in both modes (media/draw/dd_present.h).
bool LimitFrameRate(uint32_t fps);

// The frame pacing of texture mode's present, whose wait stands after the
// frame's work: true when frame number n of the current second is due, at
// base + n x (1000.0 / fps) ms, and then that frame is counted.  After the
// frame numbered fps - 1 the next second begins where this one ends, at
// base + 1000, so a second holds exactly fps frames, a frame less than one
// frame period late being made up by the next.  A stall (a dialog, a lost
// focus, a slow load) is not made up: when the frame let through is due
// more than one frame period in the past, a new second begins now with it
// as its first frame, so the frames after it keep their periods and no
// one-second window holds more than fps + 1 of them.  A rate other than the
// current second's begins a new second now, so its first frame is due at
// once.  Always true when no drawing back end runs or fps is 0.  With
// `show` and a font image the FPS overlay is drawn on each frame.
bool WaitFrame(uint32_t fps, int32_t show, DDSURFACEDATA* font);
// The same pacing for surface mode's present, whose frame already waited
// for its due time at its start (WaitFrameDD), so that the frame's own work
// lies before this: there a stall is told by the next frame, when it is
// due more than one frame period in the past; a new second then begins now
// with this frame as its first.  Either way a frame's work of more than two
// frame periods makes it the first of a new second, and one of less is
// made up.  No overlay.
bool WaitStartedFrame(uint32_t fps);
// Whether WaitFrame (fps, ...) would let a frame through now; nothing is
// counted or changed.  The wait at the start of a frame uses it, leaving
// the count to the present that ends the frame.
bool FrameDue(uint32_t fps);
// The first millisecond, from now on, at which FrameDue (fps) turns true
// with nothing else changed: now when it is true already.  The waits of
// the presents sleep toward it (SleepToward, core/timer.h).
uint32_t FrameDueTime(uint32_t fps);

// The every-n-frames counter: mode 0 resets it (false); mode 2 tells
// whether it is 0; any other mode counts one frame and is true (and
// resets) when the count reaches n.
bool FrameSkipCount(int32_t mode, uint32_t n);

// Whether a drawing back end runs, in either mode (WaitFrame paces only
// then); set by the drawing layer.
void SetDrawingBackEndRunning(bool running);
// The debug text of the overlay: drawn with 8 x 16 cells of a font image at
// (x, y) on the back buffer.  Set by the drawing layer; without it the
// overlay is skipped.
using DebugTextWriter = void (*)(DDSURFACEDATA* font, int32_t x, int32_t y,
                                 const std::string& text);
void SetDebugTextWriter(DebugTextWriter writer);

// The module state, for tests and the overlay.
struct FrameTimingState {
  bool bStopwatchStarted = false;
  uint32_t dwStopwatchStart = 0;
  uint32_t dwStopwatchElapsed = 0;

  bool bFpsStarted = false;
  uint32_t dwFpsWindowStart = 0;
  uint32_t dwFpsLastFrame = 0;
  uint32_t nFpsFrames = 0;
  uint32_t nFps = 0;

  bool bLimiterStarted = false;
  uint32_t dwNextFrame = 0;

  bool bPacingStarted = false;
  uint32_t dwTime_OneSec = 0;    // base time of the current second
  uint32_t nFrameCt_OneSec = 0;  // frame number within it
  uint32_t nFps_OneSec = 0;      // the rate it runs at
  uint32_t dwFrameTimes[16] = {};
  uint32_t dwFpsValues[16] = {};
  uint32_t nFrameTimePos = 0;
  uint32_t nFpsValuePos = 0;
  uint32_t dwFrameTimeAve = 0;
  uint32_t dwFpsAve = 0;
  bool bOverlayReady = true;

  uint32_t nSkipCount = 0;
};
const FrameTimingState& GetFrameTimingState();
// Every clock back to "not started" (tests).
void ResetFrameTiming();
