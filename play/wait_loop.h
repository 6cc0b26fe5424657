#pragma once
// The wait request of the game's nested frame loops, and what the loops
// tell the program around them.
//
// A command or a stage end that stops the game in the middle of a frame
// starts a worker thread (thPause or thRanking) whose loop draws the frozen
// stage and presents whole frames until a key, a timeout or the close; the
// game thread waits for it and goes on inside the same frame.
#include <cstdint>

// What the wait loop waits for.
enum : int32_t {
  kWaitGame = 0,       // a game wait
  kWaitMessage = 1,    // a message
  kWaitEffect = 2,     // an animation effect
  kWaitPicture = 3,    // a picture
  kWaitExtraLife = 4,  // the extra-life notice
};

// The thread message a caller posts a worker after starting it.
constexpr uint32_t kLoopHandOverMessage = 0x8000;
// How long a wait loop lingers after the window began closing, in ms.
constexpr uint32_t kLoopCloseGraceMs = 2000;
// Frames a message waiting for the key shows before the key counts.
constexpr int32_t kMessageKeyDelay = 10;

class cWaitParam {
 public:
  // Stores the kind, the key flag and the time and clears the spare value;
  // the delay is kMessageKeyDelay for a message waiting for the key that
  // does not continue an earlier one (noDelay 0), otherwise 0.
  void Set(int32_t kind, int32_t waitKey, int32_t time, int32_t noDelay);

  int32_t m_nKind = kWaitGame;
  int32_t m_nDelay = 0;    // frames shown before the key is looked at
  int32_t m_bWaitKey = 0;  // 1: ends on button 1; 0: when the time runs out
  int32_t m_nTime = 0;     // frames shown without the key
  int32_t m_nSpare = 0;
};

// The rate the loops pace to: the scene manager's, which play sets to the
// stage's own (0: no pacing).
uint32_t NestedLoopFps();

// Called after every frame a nested loop has presented; the player counts
// these with the frames of its own loop.  nullptr: nothing is called.
using NestedFrameHook = void (*)();
void SetNestedFrameHook(NestedFrameHook hook);
void NestedFramePresented();
