#pragma once
// The drawing layer's global state.  The state objects are plain pointers
// owned by the layer (DDInit makes them, DDRelease frees them, and a static
// destructor frees what is still there at exit), so that surfaces destroyed
// late at exit still find them, or find them null.
#include <vector>

#include "media/draw/dd_types.h"

extern DDCONFIG g_DDConfig;

extern DTCONTEXT* lpDTCon;    // texture mode runs while this exists
extern DTDEVICE* g_lpDevice;  // texture mode's device
extern DDOBJECT* g_lpDD;      // surface mode runs while this exists
extern DDSTATE* g_lpDDState;  // surface mode's state record

// Surface mode's transparent colour as a pixel value of the current depth.
extern uint32_t g_DDTransmit;

// Pixel formats of the back buffer and of textures.
extern PIXELFORMATINFO g_PixelFormatBack;
extern PIXELFORMATINFO g_PixelFormatTexture;

extern DDSURFACEDATA g_DDPrimary;        // surface mode
extern DDSURFACEDATA g_DDBackBuffer;     // both modes: the target of screen drawing
extern DDSURFACEDATA g_DDOffScreen;      // surface mode: screen-size system surface
extern DDSURFACEDATA g_DDVirBackBuffer;  // texture mode: the virtual back buffer
extern DDSURFACEDATA g_DDWorkSD;         // texture mode: work surface

// Every texture-mode surface that owns a texture, in creation order.
extern std::vector<DDSURFACEDATA*>& g_SurfaceList;

// The 256 colours palette numbers stand for, and the copy start-up keeps.
extern PALETTE g_Palette;
extern PALETTE g_PaletteSaved;

inline bool DDIsTextureMode() { return lpDTCon != nullptr; }
inline bool DDIsSurfaceMode() { return g_lpDD != nullptr; }
// Surface mode made its display palette (both its set-ups make one, at
// every depth).
inline bool DDHasDisplayPalette() { return g_lpDD != nullptr && g_lpDD->bPalette != 0; }

// Frees the state objects of both modes (the surfaces are DDRelease's).
void DDFreeLayerState();
