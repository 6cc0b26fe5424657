#include "media/input/key_config.h"

#include <algorithm>
#include <cstdio>

#include "platform/host_files.h"
#include "platform/virtual_keys.h"

KEYCONFIG g_KeyConfig;

namespace {

using Image = std::array<unsigned char, kKeyConfigBytes>;

void Put(Image& b, size_t at, uint32_t v, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
uint32_t Get(const Image& b, size_t at, size_t bytes) {
  uint32_t v = 0;
  for (size_t i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return v;
}

Image ToBytes(const KEYCONFIG& c) {
  Image b{};
  for (size_t i = 0; i < c.Key.size(); ++i) {
    Put(b, 8 * i, static_cast<uint32_t>(c.Key[i].nDevice), 4);
    Put(b, 8 * i + 4, c.Key[i].wCode, 2);
    Put(b, 8 * i + 6, c.Key[i].wReserved, 2);
  }
  Put(b, 96, static_cast<uint32_t>(c.nKeyCount), 4);
  Put(b, 100, static_cast<uint32_t>(c.nJoyCount), 4);
  Put(b, 104, static_cast<uint32_t>(c.nInputMode), 4);
  return b;
}

KEYCONFIG FromBytes(const Image& b) {
  KEYCONFIG c;
  for (size_t i = 0; i < c.Key.size(); ++i) {
    c.Key[i].nDevice = static_cast<int32_t>(Get(b, 8 * i, 4));
    c.Key[i].wCode = static_cast<uint16_t>(Get(b, 8 * i + 4, 2));
    c.Key[i].wReserved = static_cast<uint16_t>(Get(b, 8 * i + 6, 2));
  }
  c.nKeyCount = static_cast<int32_t>(Get(b, 96, 4));
  c.nJoyCount = static_cast<int32_t>(Get(b, 100, 4));
  c.nInputMode = static_cast<int32_t>(Get(b, 104, 4));
  return c;
}

}  // namespace

int32_t LoadKeyConfig(const std::string& path, KEYCONFIG& config) {
  std::FILE* f = host::OpenFile(path, "rb");
  if (f == nullptr) return 0;
  // Field by field through the byte image, so that a short file replaces
  // exactly the bytes it has, even within a field.
  Image bytes = ToBytes(config);
  size_t got = 0;
  while (got < bytes.size()) {
    const size_t n = std::fread(bytes.data() + got, 1, bytes.size() - got, f);
    if (n == 0) break;
    got += n;
  }
  std::fclose(f);
  config = FromBytes(bytes);
  return 1;
}

void SetDefaultKeyConfig(KEYCONFIG& config) {
  static constexpr uint16_t kCodes[kKeyEntryCount] = {
      VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
  for (int32_t i = 0; i < kKeyEntryCount; ++i) {
    config.Key[static_cast<size_t>(i)].nDevice = kKeyboardDevice;
    config.Key[static_cast<size_t>(i)].wCode = kCodes[i];
  }
  config.nKeyCount = kKeyEntryCount;
  config.nJoyCount = 1;
  config.nInputMode = 0;
}

int32_t KeyCountOf(const KEYCONFIG& config) {
  return std::clamp(config.nKeyCount, 0, kKeyEntryCount);
}

int32_t JoyCountOf(const KEYCONFIG& config) {
  return std::clamp(config.nJoyCount, 0, kMaxJoysticks);
}
