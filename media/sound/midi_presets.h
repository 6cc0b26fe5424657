#pragma once
// The presets a converted MIDI image selects: every program change with the
// bank select controllers (CC 0 and CC 32) of its channel as they stand at
// that point, each distinct selection once, in order.  The synthesizer pins
// them before the piece plays (platform/synth.h).
#include <cstdint>
#include <vector>

#include "platform/synth.h"

// Reads the events of a single-track image (media/sound/midi_file.h); an
// image that is cut or damaged is read as far as it makes sense.
std::vector<hostsynth::PresetUse> FindPresetUses(const std::vector<uint8_t>& image);
