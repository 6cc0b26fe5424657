// The two polls of the input record: fixed keys with joystick 0, and the
// configured entries.
#include <algorithm>
#include <climits>

#include "core/checked.h"
#include "media/input/input.h"
#include "platform/virtual_keys.h"

namespace {

constexpr uint16_t kAxisLeft = 256;
constexpr uint16_t kAxisRight = 512;
constexpr uint16_t kAxisUp = 1024;
constexpr uint16_t kAxisDown = 2048;
constexpr uint32_t kAxisLow = 10000;
constexpr uint32_t kAxisHigh = 55535;

constexpr int32_t kSourceJoystick = 1;
constexpr int32_t kSourceKeyboard = 2;

constexpr int32_t kFixedButtonKeys[8] = {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};

bool KeyHeld(int32_t vk) { return (static_cast<uint16_t>(GetAsyncKeyState(vk)) & 0x8000u) != 0; }

int32_t RetryCount(int32_t retry) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(2 * static_cast<int64_t>(retry), INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t cInput::TestJoyAxis(const JOYINFOEX& pos, uint16_t code) {
  switch (code) {
    case kAxisLeft: return pos.dwXpos <= kAxisLow ? 1 : 0;
    case kAxisRight: return pos.dwXpos >= kAxisHigh ? 1 : 0;
    case kAxisUp: return pos.dwYpos <= kAxisLow ? 1 : 0;
    case kAxisDown: return pos.dwYpos >= kAxisHigh ? 1 : 0;
    default: return 0;
  }
}

// Reads one joystick unless it failed lately.  Each joystick number keeps
// its own countdown, so one that is missing never holds back another.
bool cInput::ReadJoystick(int32_t joystick, int32_t retry, JOYINFOEX& pos) {
  if (joystick < 0 || joystick >= kMaxJoysticks) return false;
  const size_t j = static_cast<size_t>(joystick);
  if (m_bJoyOk[j] == 0 && m_nJoyRetry[j] >= 1) {
    --m_nJoyRetry[j];
    return false;
  }
  if (joyGetPosEx(static_cast<uint32_t>(joystick), &pos) != JOYERR_NOERROR) {
    m_bJoyOk[j] = 0;
    m_nJoyRetry[j] = RetryCount(retry);
    return false;
  }
  m_bJoyOk[j] = 1;
  return true;
}

int32_t cInput::PollFixed(int32_t joystick, int32_t sources, int32_t retry) {
  if (g_KeyConfig.nInputMode != 0) return 0;
  BeginInputPoll();
  bool joyWords = false;
  bool joyDir = false;
  bool joyButton = false;
  JOYINFOEX pos;
  if (ReadJoystick(joystick, retry, pos) && (sources & kSourceJoystick) != 0) {
    joyWords = true;
    uint16_t dir = 0;
    m_nDirNum = 5;
    if (pos.dwXpos <= kAxisLow) {
      dir = 1;
      m_nDirNum = 4;
    } else if (pos.dwXpos >= kAxisHigh) {
      dir = 2;
      m_nDirNum = 6;
    }
    if (pos.dwYpos <= kAxisLow) {
      dir |= 4;
      m_nDirNum -= 3;
    } else if (pos.dwYpos >= kAxisHigh) {
      dir |= 8;
      m_nDirNum += 3;
    }
    m_wDir = static_cast<int16_t>(dir);
    joyDir = m_nDirNum != 5;
    uint16_t button = 0;
    for (size_t i = 0; i < m_wJoyMask.size(); ++i)
      if ((pos.dwButtons & m_wJoyMask[i]) != 0) button |= static_cast<uint16_t>(1u << i);
    m_wButton = static_cast<int16_t>(button);
    joyButton = button != 0;
  }
  if ((sources & kSourceKeyboard) == 0) {
    // Nothing read this frame: no word may keep last frame's value.
    if (!joyWords) {
      ClearDir();
      ClearButtons();
    }
    return 1;
  }
  if (!joyDir) {
    // All four keys count: opposite keys both set their bits and cancel in
    // the number.
    uint16_t dir = 0;
    m_nDirNum = 5;
    const auto key = [&](int32_t vk, uint16_t bit, int32_t step) {
      if (!KeyHeld(vk)) return;
      dir |= bit;
      m_nDirNum += step;
    };
    key(VK_LEFT, 1, -1);
    key(VK_RIGHT, 2, 1);
    key(VK_UP, 4, -3);
    key(VK_DOWN, 8, 3);
    m_wDir = static_cast<int16_t>(dir);
  }
  if (!joyButton) {
    uint16_t button = 0;
    for (int32_t i = 0; i < 8; ++i)
      if (KeyHeld(kFixedButtonKeys[i])) button |= static_cast<uint16_t>(1u << i);
    m_wButton = static_cast<int16_t>(button);
  }
  return 1;
}

bool cInput::EntryDown(const KEYENTRY& e, int32_t joyCount, const JOYINFOEX* pos,
                       const bool* read) const {
  if (e.nDevice == kKeyboardDevice) return KeyHeld(e.wCode);
  // A device outside the configured joysticks is never down.
  if (e.nDevice < 0 || e.nDevice >= joyCount || !read[e.nDevice]) return false;
  const JOYINFOEX& p = pos[e.nDevice];
  return TestJoyAxis(p, e.wCode) != 0 || (e.wCode & p.dwButtons) != 0;
}

int32_t cInput::PollConfigured(int32_t retry) {
  if (g_KeyConfig.nInputMode == 0) return 0;
  BeginInputPoll();
  const KEYCONFIG& config = g_KeyConfig;
  const int32_t joyCount = JoyCountOf(config);
  JOYINFOEX pos[kMaxJoysticks];
  bool read[kMaxJoysticks] = {};
  for (int32_t j = 0; j < joyCount; ++j) read[j] = ReadJoystick(j, retry, pos[j]);

  const auto down = [&](int32_t entry) {
    return EntryDown(config.Key[static_cast<size_t>(entry)], joyCount, pos, read);
  };
  // Left wins over right and up over down.
  uint16_t dir = 0;
  m_nDirNum = 5;
  const auto axis = [&](int32_t first, int32_t second, uint16_t bit, int32_t step) {
    if (down(first)) {
      dir |= bit;
      m_nDirNum -= step;
    } else if (down(second)) {
      dir |= static_cast<uint16_t>(bit << 1);
      m_nDirNum += step;
    }
  };
  axis(0, 1, 1, 1);
  axis(2, 3, 4, 3);
  m_wDir = static_cast<int16_t>(dir);

  uint16_t button = 0;
  const int32_t keyCount = KeyCountOf(config);
  for (int32_t j = 0; j + 4 < keyCount; ++j)
    if (down(4 + j)) button |= static_cast<uint16_t>(1u << j);
  m_wButton = static_cast<int16_t>(button);
  return 1;
}

void PollInput(std::vector<cInput>& inputs) {
  cInput& input = CheckedAt(inputs, 0);
  if (g_KeyConfig.nInputMode != 0) {
    input.PollConfigured(60);
  } else {
    input.PollFixed(0, 3, 60);
  }
}
