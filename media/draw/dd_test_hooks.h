#pragma once
// Test hooks of the drawing layer: the renderer itself never fails where
// the platform's set-up could, so tests (and a debug switch) make those
// failures happen on purpose.
#include <cstdint>

struct DDTESTHOOKS {
  // Non-zero: the display driver's version that the next texture-mode
  // set-up reads (below 9 it refuses); used once.
  int32_t nDriverVersion = 0;
  // Non-zero: the desktop's refresh rate that windowed texture mode finds
  // after asking for 60 Hz; kept until reset.
  int32_t nDesktopRefreshRate = 0;
  // Non-zero: the surface-mode set-up step that fails, by its error code
  // (1 create ... 12 clipper set); used once.
  int32_t nFailSurfaceStep = 0;
  // Non-zero: no scratch surface (the fonts' work surfaces) can be made;
  // kept until reset.
  int32_t bFailScratchSurfaces = 0;
};
extern DDTESTHOOKS g_DDTestHooks;

// Makes the next texture-mode set-up find a driver of this version.
void DDTestSetDriverVersion(int32_t version);
// Makes the desktop stay at this refresh rate (0: it takes 60 Hz).
void DDTestSetDesktopRefreshRate(int32_t hz);
// Makes the next surface-mode set-up fail at the step with this code.
void DDTestFailSurfaceStep(int32_t code);
void DDTestResetHooks();
// The player run as a program in test mode: PLAYER_FAIL_MAKE (platform/
// host_faults.h) set into the hooks at each set-up.  "drawing" fails every
// set-up at its first step (texture mode finds too old a driver, surface
// mode cannot create its object); "fonts" fails every scratch surface.
void DDTestHooksFromEnvironment();

// Texture mode: loses the device now.  Presents fail until it is restored,
// and the restore answers "not yet" `nNotYet` times before the device can
// be reset.
void DDTestLoseDevice(int32_t nNotYet);
// Surface mode: the display changes now, losing every surface in video
// memory.
void DDTestLoseSurfaces();
