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

// The present's copy of VirBackBuffer may be left out when it would copy
// its words as they are (every alpha 255, both 32-bit and of one size, the
// copy drawn at once): the present then shows VirBackBuffer itself, and
// BackBuffer owes the copy.  Nothing looks at BackBuffer's own pixels
// while the mode is on (every draw and lock is sent to VirBackBuffer), so
// the debt is paid when BackBuffer is reached again with the mode off
// (DDResolveVirtual, the present) and dropped by a copy that overwrites it.
// DDLeaveVirtualCopy: true when the copy was left out (the blend state and
// render target left as the copy leaves them).
bool DDLeaveVirtualCopy();
// Pays BackBuffer's debt, if any.
void DDSettleBackBuffer();
