#pragma once
// The player's command line.
#include <cstdint>
#include <string>

struct PlayerOptions {
  int32_t nFrames = -1;    // frames to show before closing; -1: until closed
  int32_t nDumpFrame = 0;  // frame to save as a BMP, counted from 1; 0: none
  std::string dumpPath;    // host path (UTF-8) of that BMP
  bool bFullScreen = false;
  bool bSurfaceMode = false;  // the surface mode of the drawing layer instead of texture mode
  bool bVSync = false;
  std::string stagePath;            // a stage file to start in, as given (a host path:
                                    // host::TrustHostPath makes it a program path)
  int32_t nLoseDeviceFrame = 0;     // frame at which the display is lost; 0: never
  int32_t nLoseDeviceRefusals = 0;  // restores refused before the display comes back
};

// Reads the options after the program name:
//   --frames N            show N frames, then close as the close button does
//   --dump-frame K PATH   save frame K (1 = the first shown) as a BMP file
//   --full-screen         a desktop-sized window instead of 640 x 480
//   --surface-mode        draw in the surface mode instead of texture mode
//   --vsync               ask for vertical sync (frames keep the target
//                         rate; full screen, surface mode flips instead of
//                         copying)
//   --lose-device K N     texture mode: lose the display at frame K; its
//                         restore is refused N times before it comes back
//                         (a debug switch for the recovery of the drawing
//                         layer)
//   anything else not beginning with "--": the stage file
// False with a message for an unknown option, a missing or bad number, or a
// second stage file.
bool ParsePlayerOptions(int argc, const char* const* argv, PlayerOptions& options,
                        std::string& error);
const char* PlayerUsage();
