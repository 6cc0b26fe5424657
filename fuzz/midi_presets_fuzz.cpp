// Fuzz target: the preset scan of a MIDI image, on raw bytes taken as an
// image and on the image the file reader converts them into.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/sound/midi_file.h"
#include "media/sound/midi_presets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  FindPresetUses(bytes);
  FindPresetUses(cMidiFile::Validate(bytes, "fuzz.mid"));
  return 0;
}
