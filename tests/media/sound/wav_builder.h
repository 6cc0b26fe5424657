#pragma once
// WAV files laid out byte by byte: a RIFF "WAVE" form with the chunks given.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/byte_writer.h"

// A chunk: id, stored size (the body's unless a lying one is given), body,
// and a pad byte when the body is odd.
inline std::string WavChunk(const std::string& id, const std::string& body, int64_t size = -1) {
  ByteWriter w;
  w.bytes(id).u32(static_cast<uint32_t>(size < 0 ? static_cast<int64_t>(body.size()) : size)).bytes(body);
  if (body.size() % 2 != 0) w.u8(0);
  return w.data();
}

// A "fmt " body of 16 bytes (18 with cbSize when `withCbSize`).
inline std::string WavFmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                          bool withCbSize = false) {
  ByteWriter w;
  const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  w.i16(static_cast<int16_t>(tag)).i16(static_cast<int16_t>(channels)).u32(rate).u32(rate * align);
  w.i16(static_cast<int16_t>(align)).i16(static_cast<int16_t>(bits));
  if (withCbSize) w.i16(0);
  return w.data();
}

// "RIFF", the size of what follows, "WAVE", then the chunks.
inline std::string WavFile(const std::string& chunks) {
  ByteWriter w;
  w.bytes("RIFF").u32(static_cast<uint32_t>(chunks.size() + 4)).bytes("WAVE").bytes(chunks);
  return w.data();
}

inline std::string Pcm16(const std::vector<int16_t>& samples) {
  ByteWriter w;
  for (int16_t s : samples) w.i16(s);
  return w.data();
}
inline std::string Pcm8(const std::vector<uint8_t>& samples) {
  return std::string(samples.begin(), samples.end());
}

// A plain mono 16-bit WAV at `rate` (by default the tests' mixer rate, so
// that its samples are played as they are).
inline std::string MonoWav16(const std::vector<int16_t>& samples, uint32_t rate = 44100) {
  return WavFile(WavChunk("fmt ", WavFmt(1, 1, rate, 16)) + WavChunk("data", Pcm16(samples)));
}

// A stereo 16-bit WAV at `rate` of interleaved samples (left, right).
inline std::string StereoWav16(const std::vector<int16_t>& samples, uint32_t rate) {
  return WavFile(WavChunk("fmt ", WavFmt(1, 2, rate, 16)) + WavChunk("data", Pcm16(samples)));
}

// `n` samples of a constant value (a square wave is not needed to check sums).
inline std::vector<int16_t> Flat(size_t n, int16_t value) { return std::vector<int16_t>(n, value); }
