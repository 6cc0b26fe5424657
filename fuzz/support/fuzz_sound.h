#pragma once
// The sound output of the sound targets: manual mode (no device; the mixer
// moves only when a target mixes), and the end of a run, which releases
// every effect, every music player and every hold on the output.
#include <cstdint>

namespace fuzz {

// Puts the output in manual mode at 44100 Hz, the MIDI synthesizer on a
// soundfont that is not there (so that the sequencer runs alone, fast).
void BeginSound();
// Mixes `frames` stereo frames of the output.
void MixFrames(int32_t frames);
// Releases everything the sound and music layers hold.
void EndSound();

}  // namespace fuzz
