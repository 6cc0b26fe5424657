#pragma once
// Ogg Vorbis encoding (libvorbisenc), for tools and tests that make music
// by code.
#include <cstdint>
#include <string>

namespace hostogg {

// Encodes `frames` frames of interleaved 16-bit samples (1 or 2 channels)
// at variable bit rate, quality -0.1 to 1.0, into `out`.  False when the
// encoder refuses the format.
bool EncodeVorbis(const int16_t* samples, int64_t frames, int32_t channels, int32_t rate,
                  float quality, std::string& out);

}  // namespace hostogg
