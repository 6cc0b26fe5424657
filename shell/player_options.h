#pragma once
// The player's command line.
#include <cstdint>
#include <string>

struct PlayerOptions {
  int32_t nFrames = -1;     // frames to show before closing; -1: until closed
  int32_t nDumpFrame = 0;   // frame to save as a BMP, counted from 1; 0: none
  std::string dumpPath;     // host path (UTF-8) of that BMP
  bool bFullScreen = false;
  std::string stagePath;    // a stage file to start in, as given
};

// Reads the options after the program name:
//   --frames N            show N frames, then close as the close button does
//   --dump-frame K PATH   save frame K (1 = the first shown) as a BMP file
//   --full-screen         a desktop-sized window instead of 640 x 480
//   anything else not beginning with "--": the stage file
// False with a message for an unknown option, a missing or bad number, or a
// second stage file.
bool ParsePlayerOptions(int argc, const char* const* argv, PlayerOptions& options,
                        std::string& error);
const char* PlayerUsage();
