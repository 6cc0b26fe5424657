#pragma once
// Rich media files for the fuzz seeds, made by the program's own writers
// where it has them (Ogg Vorbis, 32-bit BMP) and laid out field by field
// otherwise: bitmaps of every depth, header and row order, RLE8 and RLE4
// with every kind of code; WAV files of every playable format; MIDI files
// of formats 0 and 1 with running status, bank selects, program changes,
// system-exclusive and meta events; key configurations; input scripts.
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

using NamedFiles = std::vector<std::pair<std::string, std::string>>;

NamedFiles BitmapSeeds();
NamedFiles WaveSeeds();
NamedFiles OggSeeds();
NamedFiles MidiSeeds();
NamedFiles KeyConfigSeeds();
NamedFiles InputScriptSeeds();
// Program paths, plain and hostile, for the host file service's lookups.
NamedFiles HostPathSeeds();
// Inputs of the dialog text target: a byte of limits, a text, a zero byte
// and a pattern or a filter list.
NamedFiles DialogTextSeeds();

// The RLE8 (four = false) or RLE4 encoding of a picture of palette indices,
// top row first: runs of one index, literal runs, an end of row after each
// row and the end of the picture.
std::string EncodeRle(const std::vector<uint8_t>& indices, int32_t width, int32_t height,
                      bool four);

}  // namespace fuzz
