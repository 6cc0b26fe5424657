#pragma once
// The input record of one player: the keyboard and joystick read once per
// frame into two 16-bit words, with the history the engine's key
// conditions look back on and the two filters of the menus.
//
// Direction word: left 1, right 2, up 4, down 8.  Button word: bit i is
// button i + 1 (buttons 1 to 8).  Direction number: 1 to 9 as on a numeric
// keypad, 5 neutral.
#include <array>
#include <cstdint>
#include <vector>

#include "media/input/input_devices.h"
#include "media/input/key_config.h"

// A history ring entry: a word's value and for how many frames in a row it
// held (up to 2147483647).
struct INPUTHIST {
  int16_t wValue = 0;
  int32_t nFrames = 0;
};

// A run-list entry: the state on (1) or off (0) and how many frames the run
// has lasted, 1 on its first (up to 2147483647).
struct INPUTRUN {
  int32_t bOn = 0;
  int32_t nFrames = 0;
};

class cInput {
 public:
  static constexpr int32_t kRingSize = 32;
  static constexpr int32_t kRunCount = 32;
  // Direction-state lists: 0 no direction, 1 left, 2 right, 3 up, 4 down,
  // 5 up-left, 6 down-left, 7 up-right, 8 down-right (each an exact match
  // of the word), 9 any direction.  Button-state lists: 0 no button, 1 to
  // 8 that button held.
  static constexpr int32_t kDirStates = 10;
  static constexpr int32_t kButtonStates = 9;

  cInput();

  void InitButtonMasks();
  void SetRepeat(int32_t delay, int32_t interval);

  // Input mode 0: joystick `joystick` (sources bit 1) and the fixed keys
  // (sources bit 2), the joystick first.  0 without reading in mode 1.
  int32_t PollFixed(int32_t joystick, int32_t sources, int32_t retry);
  // Input mode 1: the configured entries.  0 without reading in mode 0.
  int32_t PollConfigured(int32_t retry);

  // 1 when the position meets the axis code (256 left, 512 right, 1024 up,
  // 2048 down), 0 for any other code.
  static int32_t TestJoyAxis(const JOYINFOEX& pos, uint16_t code);
  // Left before right, up before down.
  static int32_t GetDirNum(uint16_t word);

  void ClearDir();
  void ClearButtons();
  void ClearHistory();
  void RecordHistory();
  // The value ring 0 (directions) or 1 (buttons) held `framesBack` frames
  // ago; looking further back than the ring holds ends on the newest entry.
  // 0 for any other ring.
  int16_t GetHistory(int32_t ring, int32_t framesBack) const;

  void ResetEvents();
  void UpdateEvents();
  // Advances one run list: the state is on when `word` shares a bit with
  // `value` (matchAny) or equals it.
  static void PushEvent(std::vector<INPUTRUN>& list, uint16_t word, uint16_t value, bool matchAny);

  // Menu auto-repeat on the direction word: a held direction passes on its
  // first frame, after the delay, then once per interval.
  void ApplyRepeat();
  // One-shot buttons: a press of a masked button passes once, and no masked
  // button passes again until all were released.  Mask 0 is all eight.
  void LatchButtons(uint16_t mask);

  int16_t m_wDir = 0;
  int16_t m_wButton = 0;
  uint16_t m_wDirTrail = 0;  // the last four raw direction words, newest in bits 0-3
  std::array<INPUTHIST, kRingSize> m_DirRing{};
  std::array<INPUTHIST, kRingSize> m_ButtonRing{};
  std::array<int32_t, 2> m_nRingPos{};              // newest entry of each ring
  std::vector<std::vector<INPUTRUN>> m_DirRuns;     // newest run first
  std::vector<std::vector<INPUTRUN>> m_ButtonRuns;  // newest run first
  int32_t m_nDirNum = 0;
  int32_t m_nRepeatH = 0;
  int32_t m_nRepeatV = 0;
  int32_t m_nRepeatDelay = 0;
  int32_t m_nRepeatInterval = 0;
  int32_t m_bLatch = 0;
  std::array<uint16_t, 8> m_wJoyMask{};
  // Per joystick number: the last read succeeded, and polls still to skip
  // before it is read again.
  std::array<int32_t, kMaxJoysticks> m_bJoyOk{};
  std::array<int32_t, kMaxJoysticks> m_nJoyRetry{};

 private:
  bool ReadJoystick(int32_t joystick, int32_t retry, JOYINFOEX& pos);
  bool EntryDown(const KEYENTRY& entry, int32_t joyCount, const JOYINFOEX* pos,
                 const bool* read) const;
};

// One record per player, made with player 0 before main.
extern std::vector<cInput> g_Input;
// Player 0's record (made when there is none).
cInput& PlayerInput();

// The frame's poll of record 0 as the scenes and the waiting loops make it:
// the configured entries in input mode 1, otherwise joystick 0 and the
// fixed keys; joysticks that fail wait 120 polls.
void PollInput(std::vector<cInput>& inputs);
