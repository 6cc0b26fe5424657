#pragma once
// CP932 (Shift JIS as Windows writes it) <-> UTF-8 at the program's edges.
// No conversion ever fails a whole string: a byte that cannot be decoded
// becomes U+FFFD, a character CP932 cannot hold becomes '?', and conversion
// goes on after it.
//
// CP932 -> UTF-8: a single byte that decodes to nothing (0x80, 0xA0,
// 0xFD-0xFF), a lead byte of an unassigned pair or a lead byte alone at the
// end becomes U+FFFD, and decoding goes on with the next byte.
// UTF-8 -> CP932: a well-formed character CP932 lacks becomes one '?'; each
// byte that is not part of a well-formed UTF-8 character becomes one '?'.
#include <string>

namespace text {

std::string Cp932ToUtf8(const std::string& cp932);
std::string Utf8ToCp932(const std::string& utf8);

// Strict forms: false when anything had to be replaced (the output then
// holds the replaced text all the same).
bool Cp932ToUtf8Exact(const std::string& cp932, std::string& utf8);
bool Utf8ToCp932Exact(const std::string& utf8, std::string& cp932);

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(const std::string& bytes);

// True for a CP932 lead byte (0x81-0x9F, 0xE0-0xFC).
inline bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
// True for a CP932 trail byte (0x40-0x7E, 0x80-0xFC).
inline bool IsTrailByte(unsigned char c) {
  return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

}  // namespace text
