#include "fuzz/support/play_keys.h"

namespace fuzz {

namespace {

constexpr const char* kPlayKeyNames[13] = {"left", "right", "up", "down", "z", "x",    "c",
                                           "v",    "a",     "s",  "d",    "f", "space"};

}  // namespace

std::string PlayKeysScript(std::string_view bytes) {
  std::string script;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const uint32_t low = static_cast<uint8_t>(bytes[i]);
    const uint32_t high = static_cast<uint8_t>(bytes[i + 1]);
    const uint32_t keys = low | ((high & 0x1Fu) << 8);
    script += std::to_string(1u << (high >> 5));
    for (uint32_t k = 0; k < 13; ++k) {
      if ((keys & (1u << k)) == 0) continue;
      script += ' ';
      script += kPlayKeyNames[k];
    }
    script += '\n';
  }
  return script;
}

std::string PlayKeysBytes(const std::vector<PlayKeyStep>& steps) {
  std::string bytes;
  for (const PlayKeyStep& s : steps) {
    bytes += static_cast<char>(s.keys & 0xFF);
    bytes += static_cast<char>(((s.keys >> 8) & 0x1F) | ((s.lengthPower & 7) << 5));
  }
  return bytes;
}

}  // namespace fuzz
