#pragma once
// Pieces the shell uses that come with the settings files and the scene
// layer, in their simplest form until those arrive.
#include <cstdint>
#include <string>

// Request flags shared with the game thread's side of the requests.
extern int32_t g_bNameDialogDone;
extern int32_t g_bRequestDone;
extern int32_t g_bRequestResult;

// The window placement file: false when it could not be read or written.
struct WindowPlacement {
  int32_t x = 0, y = 0, width = 640, height = 480;
  int32_t bMaximized = 0;
};
bool LoadWindowPlacement(WindowPlacement& placement);
bool SaveWindowPlacement(const WindowPlacement& placement);

// The start-up mode record: the drawing mode the start-up dialog stored
// (1 texture mode), and whether to ask again.
struct BootChoice {
  int32_t nDrawMode = 1;
  int32_t bNoAsk = 0;
};
bool LoadBootChoice(BootChoice& choice);

// One frame of the game thread: 0 ends the game loop.
int32_t RunSceneFrame();
// Deletes every scene.
void DeleteScenes();
// The scene trace line of the frame that just ran.
void TraceSceneFrame(uint32_t frame);

// The screen mode from System.ini's Direct3D, WindowMode, Bpp and VSync and
// the project's depth options, on a desktop of `desktopBpp` bits: sets
// g_bWindowed and g_nScreenBpp and writes the settled values back.  False
// with the box's text in `failText` when the mode is not valid.
bool ChooseScreenMode(int32_t desktopBpp, std::string& failText);
// The 8-bit palette variant of the options (only where the drawing layer
// runs at 8 bits): 1 on success or when nothing is to be done.
int32_t LoadHbtPaletteVariant(int32_t variant);
// The scene manager's rates at start-up (60 frames a second, fade 10), and
// its start in the game scene for a stage given at start.
void PrepareSceneManager();
void StartSceneManagerInGame();
