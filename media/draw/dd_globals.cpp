#include "media/draw/dd_globals.h"

DDCONFIG g_DDConfig;
DTCONTEXT* lpDTCon = nullptr;
DTDEVICE* g_lpDevice = nullptr;
DDOBJECT* g_lpDD = nullptr;
DDSTATE* g_lpDDState = nullptr;
uint32_t g_DDTransmit = 0;
PIXELFORMATINFO g_PixelFormatBack;
PIXELFORMATINFO g_PixelFormatTexture;
PALETTE g_Palette{};
PALETTE g_PaletteSaved{};

// Never destroyed: surfaces anywhere may leave it while the program exits.
std::vector<DDSURFACEDATA*>& g_SurfaceList = *new std::vector<DDSURFACEDATA*>;

void DDFreeLayerState() {
  delete lpDTCon;
  lpDTCon = nullptr;
  delete g_lpDevice;
  g_lpDevice = nullptr;
  delete g_lpDD;
  g_lpDD = nullptr;
  delete g_lpDDState;
  g_lpDDState = nullptr;
}

namespace {
// Runs after the global surfaces below are destroyed (reverse order).
struct LayerStateCleanup {
  ~LayerStateCleanup() { DDFreeLayerState(); }
} g_layerStateCleanup;
}  // namespace

DDSURFACEDATA g_DDPrimary;
DDSURFACEDATA g_DDBackBuffer;
DDSURFACEDATA g_DDOffScreen;
DDSURFACEDATA g_DDVirBackBuffer;
DDSURFACEDATA g_DDWorkSD;
