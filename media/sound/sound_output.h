#pragma once
// The program's one audio output: the mixer, and the sound card that pulls
// samples from it on the audio thread.
//
// Sound effects (DS_Init) and music (cBgm::Init) each hold the output while
// they run; the first holder opens the device, the last one closes it.
// Without a device (no sound card, no driver) everything runs on silently:
// the run report says why.
#include <cstdint>
#include <string>

#include "media/sound/sound_mixer.h"

constexpr int32_t kSoundOutputRate = 22050;

// The mixer; it lives for the whole run.
cSoundMixer& SoundMixer();

// Takes a hold on the output.  The first hold opens the device at `rate`
// (mono) and writes a report line naming the driver, or the reason why the
// output is silent.  Later holds share the device at its rate.
void SoundOutputAcquire(int32_t rate);
// Gives a hold back; the last closes the device and ends the MIDI
// synthesizer.
void SoundOutputRelease();
int32_t SoundOutputHolders();
// A device takes samples now (a real one or SDL's dummy driver).
bool SoundOutputDeviceOpen();

// Tests and tools: while set, no device is opened and the mixer moves only
// when its Mix is called, so that output can be checked sample by sample.
void SoundOutputSetManual(bool manual);
bool SoundOutputManual();
