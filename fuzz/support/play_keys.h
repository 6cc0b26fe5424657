#pragma once
// Keys for a played stage, from bytes: each pair of bytes is one step of
// the input script.  Bits 0 to 7 of the first byte and 0 to 4 of the
// second hold the keys left, right, up, down, Z, X, C, V, A, S, D, F and
// space (the game's twelve default keys and its pause key); bits 5 to 7
// of the second give the step's length, 2 to that power frames.  A last
// odd byte is not used.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input script's text form of the keys.
std::string PlayKeysScript(std::string_view bytes);

// One step: the keys' bits as above, held for 2 to `lengthPower` frames.
struct PlayKeyStep {
  uint16_t keys = 0;
  uint8_t lengthPower = 0;  // 0 to 7
};
std::string PlayKeysBytes(const std::vector<PlayKeyStep>& steps);

// Bits of the keys.
enum : uint16_t {
  kPlayLeft = 1u << 0,
  kPlayRight = 1u << 1,
  kPlayUp = 1u << 2,
  kPlayDown = 1u << 3,
  kPlayZ = 1u << 4,
  kPlayX = 1u << 5,
  kPlaySpace = 1u << 12,
};

}  // namespace fuzz
