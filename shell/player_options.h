#pragma once
// The player's command line.
#include <cstdint>
#include <string>
#include <vector>

struct FrameDump {
  int32_t nFrame = 0;  // counted from 1
  std::string path;    // host path (UTF-8) of the BMP
};

struct PlayerOptions {
  int32_t nFrames = -1;          // frames to show before closing; -1: until closed
  int32_t nDumpFrame = 0;        // the first frame to save as a BMP, counted from 1; 0: none
  std::string dumpPath;          // host path (UTF-8) of that BMP
  std::vector<FrameDump> dumps;  // every frame to save, the first one included
  // The display, for the test screen and, over System.ini's, for a game.
  bool bFullScreen = false;
  bool bSurfaceMode = false;  // the surface mode of the drawing layer instead of texture mode
  bool bVSync = false;
  std::string stagePath;            // a stage file to start in, as given (a host path:
                                    // host::TrustHostPath makes it a program path)
  int32_t nLoseDeviceFrame = 0;     // test screen: frame at which the display is lost; 0: never
  int32_t nLoseDeviceRefusals = 0;  // restores refused before the display comes back

  bool bTestScreen = false;  // run the test frame instead of a game
  std::string projectDir;    // the game folder (host path); empty: the working directory
  std::string userDataDir;   // host folder used in place of the game's user_data
  bool bFromEditor = false;  // as when the editor starts the game
  bool bSeed = false;        // a start-up seed was given
  uint32_t nSeed = 0;
  std::string inputScript;  // host path of a scripted input
  bool bVirtualClock = false;
  bool bHeadless = false;
  bool bFrameHash = false;
  bool bTrace = false;
  std::string replayPath;      // host path of a replay to play from the start
  std::string saveReplayPath;  // host path the last attempt's replay is saved to at the end
  bool bHelp = false;          // print the usage and end
};

// Reads the options after the program name:
//   --project DIR         the game to play (default: the working directory)
//   --user-data DIR       keep the user's files in DIR instead of user_data
//   --from-editor         start as the editor starts the game
//   --seed S              the start-up random seed (and the recording seed)
//   --input FILE          scripted input (media/input/input_script.h)
//   --virtual-clock       time moves only while the program sleeps
//   --headless            dummy drivers, answering boxes, no instance lock,
//                         always active, virtual clock
//   --frames N            show N frames, then close as the close button does
//   --dump-frame K PATH   save frame K (1 = the first shown) as a BMP file;
//                         may be given more than once
//   --frame-hash          print each presented frame's number and hash
//   --trace               print each frame's scene line
//   --replay FILE         play the replay FILE as the title's replay item does
//   --save-replay FILE    at the end, save the input of the last attempt at
//                         the stage as the replay FILE
//   --full-screen         full screen instead of a window (a game: over
//                         System.ini's WindowMode, for this run only)
//   --surface-mode        draw in the surface mode instead of texture mode
//                         (a game: over System.ini's Direct3D, asking
//                         nothing at start-up)
//   --vsync               ask for vertical sync (a game: over System.ini's
//                         VSync)
//   --test-screen         show the test frame instead of the game
//   --lose-device K N     with --test-screen only, texture mode: lose the
//                         display at frame K; its restore is refused N
//                         times before it comes back
//   --help, -h            print the usage and end
//   anything else not beginning with "--": the stage file
// False with a message for an unknown option, a missing or bad number, a
// second stage file, a replay given with a stage file, or --lose-device
// without --test-screen.
bool ParsePlayerOptions(int argc, const char* const* argv, PlayerOptions& options,
                        std::string& error);
const char* PlayerUsage();
