#pragma once
// Texture mode's frame bracket, render targets and the virtual back buffer.
//
// A frame's scene opens at its first draw and closes at the present.  Every
// draw makes its destination the render target and afterwards sets the
// restore target again (VirBackBuffer normally, BackBuffer while the
// virtual mode is on).
//
// The virtual back buffer: while a whole-screen effect runs, everything
// given BackBuffer as its destination or source works on VirBackBuffer
// instead, and the picture reaches BackBuffer only when it is copied there
// (when the mode is turned off, and at each present while it is on).
#include <cstdint>

#include "media/draw/dd_types.h"

// 1 when the scene is open (at once when it already was), 0 when it could
// not begin ("BeginScene Err %x" logged).
int32_t DDBeginScene();
void DDEndScene();
// Makes a render-target surface the target of the following draws: 1, or 0
// for a surface that is no render target, or one without pixels
// ("SetRenderTarget Err %x (%s)" logged with its file name).
int32_t DDSetRenderTarget(DDSURFACEDATA* surface);
// Sets the restore target again after a draw.
void DDRestoreRenderTarget();

// Turns the virtual back buffer on or off; turning it off copies it to
// BackBuffer first.
void DDSetVirtualMode(int32_t on);
// Copies VirBackBuffer onto BackBuffer, opaque, whatever the blend state.
void DDCopyVirtualToBack();
