#pragma once
// Lost-device and lost-surface recovery.
//
// Texture mode: when the device is lost, the present fails and the window
// is asked to restore it (WM_USER + 100, whose handler calls
// DDRestoreSurface); until the device can be reset the restore answers 0
// and is asked again at a later present.  Once reset, every listed surface
// is made again: surfaces with a file are loaded from it, the others come
// back empty and flagged `bLost` for their owners to redraw.  The fonts'
// glyph sheets and then the digit sheets of the system fonts are drawn
// again here, in both modes.
//
// Surface mode: a display change loses every surface in video memory;
// blits, fills and locks of a lost surface fail.  The frame loop sees the
// primary lost and calls DDRestore, which restores the layer's surfaces and
// the system surfaces; callers then restore their own surfaces the same way
// (DDRestoreLost).
//
// The renderer never loses anything by itself: tests and the debug switch
// make it happen (dd_test_hooks.h).
#include <cstdint>

#include "media/draw/dd_types.h"

// The message that asks the main window to restore the display.
constexpr uint32_t WM_DDRESTORE = WM_USER + 100;

// Texture mode: 1 when the device was rebuilt (or was not lost), 0 while it
// cannot be reset yet.  Surface mode: 1 after its debug-log text.
int32_t DDRestoreSurface();
// Surface mode: restores the primary, BackBuffer and the system surfaces
// when the primary is lost.  True; texture mode: true after its debug-log
// text.
bool DDRestore();

// Surface mode: whether a surface is lost.  False for anything else.
bool DDIsSurfaceLost(const DDSURFACEDATA* surface);
// Surface mode: restores one surface if it is lost: one in video memory is
// loaded again from its file (DDRecopySurface) or, without one, flagged
// `bLost`; its pixels are black until then.  1 when it was lost and is
// whole again, 0 when it was not lost, -1 when its file could not be loaded
// again (its pixels stay black).
int32_t DDRestoreLost(DDSURFACEDATA* surface);
