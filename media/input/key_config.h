#pragma once
// The key configuration: which keys and joystick inputs stand for the
// directions and buttons, read at start-up from user_data\KeyConfig.dat
// (108 bytes, little-endian, the fields below in order; never written).
#include <array>
#include <cstdint>
#include <string>

constexpr int32_t kKeyEntryCount = 12;  // left, right, up, down, buttons 1 to 8
constexpr int32_t kKeyConfigBytes = 108;
constexpr int32_t kKeyboardDevice = 8;
// Joystick numbers 0 to 7; device 8 is the keyboard.
constexpr int32_t kMaxJoysticks = 8;

struct KEYENTRY {
  int32_t nDevice = 0;     // 8 the keyboard, else a joystick number
  uint16_t wCode = 0;      // a virtual key; for a joystick an axis code or button bits
  uint16_t wReserved = 0;  // not read
};

struct KEYCONFIG {
  std::array<KEYENTRY, kKeyEntryCount> Key{};
  int32_t nKeyCount = 0;   // entries in use; buttons 1 to nKeyCount - 4
  int32_t nJoyCount = 0;   // joysticks read in input mode 1
  int32_t nInputMode = 0;  // 0 fixed keys and joystick 0, 1 the entries
};

// Zero until start-up fills it.
extern KEYCONFIG g_KeyConfig;

// Reads the file over the record: 0, the record unchanged, when the file
// cannot be opened; otherwise 1 after its first bytes (all 108, or as many
// as a shorter file has) have replaced the record's.
int32_t LoadKeyConfig(const std::string& path, KEYCONFIG& config);
// Every entry on the keyboard: the arrows, then Z X C V A S D F; 12 keys,
// 1 joystick, input mode 0.  wReserved stays as it was.
void SetDefaultKeyConfig(KEYCONFIG& config);

// The counts as the polls use them, whatever a file held: keys 0 to 12,
// joysticks 0 to 8.
int32_t KeyCountOf(const KEYCONFIG& config);
int32_t JoyCountOf(const KEYCONFIG& config);
