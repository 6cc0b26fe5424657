#pragma once
// Standard MIDI files laid out byte by byte.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Bytes from numbers.
inline std::string B(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out += static_cast<char>(b);
  return out;
}

// A variable-length quantity.
inline std::string V(uint32_t value) {
  std::string out(1, static_cast<char>(value & 0x7F));
  while ((value >>= 7) != 0) out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  return out;
}

inline std::string Be32(uint32_t v) {
  return B({static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF),
            static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)});
}

// "MThd", 6, format, track count, division.
inline std::string SmfHeader(int format, int tracks, int division) {
  return "MThd" + Be32(6) +
         B({format >> 8, format & 0xFF, tracks >> 8, tracks & 0xFF, division >> 8, division & 0xFF});
}

// A track chunk around `events`, with its stored length (the real one unless
// a lying one is given).
inline std::string Track(const std::string& events, int64_t length = -1) {
  return "MTrk" + Be32(static_cast<uint32_t>(length < 0 ? static_cast<int64_t>(events.size()) : length)) +
         events;
}

// Events: delta time, then the bytes as stored.
inline std::string Ev(uint32_t delta, std::initializer_list<int> bytes) { return V(delta) + B(bytes); }
inline std::string EndOfTrack(uint32_t delta = 0) { return Ev(delta, {0xFF, 0x2F, 0x00}); }
inline std::string Tempo(uint32_t delta, uint32_t usPerQuarter) {
  return Ev(delta, {0xFF, 0x51, 0x03, static_cast<int>(usPerQuarter >> 16),
                    static_cast<int>((usPerQuarter >> 8) & 0xFF), static_cast<int>(usPerQuarter & 0xFF)});
}

// A format 0 file of one track.
inline std::string Smf0(const std::string& events, int division = 96) {
  return SmfHeader(0, 1, division) + Track(events);
}

// The converted image around its events: format 0, one track, `division`.
inline std::string Image(const std::string& events, int division = 96) {
  return SmfHeader(0, 1, division) + Track(events);
}
