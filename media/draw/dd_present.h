#pragma once
// Presenting the finished frame, once at the end of every frame.
//
// Texture mode presents BackBuffer (copying the virtual back buffer onto it
// first while that mode is on), after the frame pacing.  Surface mode
// shows BackBuffer in the window (windowed: the primary then holds the
// back buffer's picture, through sharing its pixels when the client area
// is the back buffer pixel for pixel, else through a copy) or flips the
// chain (full screen), or copies onto the front when start-up chose
// copying.
//
// Frame pacing is always the clock's (WaitFrame in texture mode,
// WaitStartedFrame in surface mode, core/frame_timing.h), at the target
// rate, in both modes, with vsync or without: every present waits until its
// frame is due.  The display's refresh paces nothing, so every mode shows
// exactly the rate asked for.  After a stall (a dialog, a lost focus, a
// slow load) a new second begins: the frames that follow keep their
// periods, none made up.
#include <cstdint>

#include "media/draw/dd_types.h"

// Where presented frames go: 32-bit pixels (the spare byte is not part of
// the picture), rows `pitch` pixels apart.  False when the frame could not
// be shown (ignored: only a lost device fails a present).
using DDPresentSink = bool (*)(const uint32_t* pixels, int32_t width, int32_t height,
                               int32_t pitch);
// nullptr: the game window (platform/window.h), a frame of the screen's
// size (core/screen_size.h).
void DDSetPresentSink(DDPresentSink sink);

// Surface mode full screen: copy BackBuffer onto the front instead of
// flipping (start-up's choice when vsync is off or the display is slower
// than the target rate).
void DDSetPresentByCopy(int32_t bCopy);

// Texture mode: paces the frame (WaitFrame with these arguments, vsync or
// not), ends the scene and presents.  0 when the device is lost, 1
// otherwise (and in surface mode, at once).
int32_t DDFlip(uint32_t nTargetFps, int32_t bShowTiming, DDSURFACEDATA* lpTimingFont);

// The frame's present in either mode, paced to nTargetFps.  bFastStage: a
// game scene runs a stage at more than 60 frames per second (full-screen
// surface mode copies then).  A lost device in a window sends the main
// window WM_USER + 100.
void PresentFrame(uint32_t nTargetFps, int32_t bFastStage);

// Surface mode's wait at the start of a frame, before the frame's work;
// the scene manager calls it first in each frame, with its target rate
// m_nFps.  Sleeps 1 ms at a time until the frame is due on the present's
// clock (FrameDue).  It counts nothing: the present that ends the frame
// counts it without waiting again, so the frame's work fits between the
// two and the rate stays exact.  The clock alone decides, not the 1000 /
// fps ms gap of LimitFrameRate: that gap would keep the clock from making
// up a late frame, and a second would then hold fewer frames than asked
// for.  Texture mode returns at once: its present paces alone.
void WaitFrameDD(uint32_t nFps);
