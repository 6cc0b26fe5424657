#pragma once
// The program's one audio output: the mixer, and the sound card that pulls
// stereo frames from it on the audio thread at the card's own rate.
//
// Sound effects (DS_Init) and music (cBgm::Init) each hold the output while
// they run; the first holder opens the device, the last one closes it.
// Without a device (no sound card, no driver) everything runs on silently:
// one line on stderr and in the run report says so, the report with why.
#include <cstdint>
#include <string>

#include "media/sound/sound_mixer.h"

// The mixer's rate while no device has said otherwise.
constexpr int32_t kSoundOutputRate = 44100;

// The mixer; it lives for the whole run.
cSoundMixer& SoundMixer();

// Takes a hold on the output.  The first hold opens the device, sets the
// mixer to the device's rate and writes a report line naming the driver
// and the rate, or "no audio device: the game is silent" with the reason
// (that also on stderr).  Later holds share
// the device.
void SoundOutputAcquire();
// Gives a hold back; the last closes the device and ends the MIDI
// synthesizer.
void SoundOutputRelease();
int32_t SoundOutputHolders();
// A device takes frames now (a real one or SDL's dummy driver).
bool SoundOutputDeviceOpen();

// Tests and tools: while set, no device is opened, the mixer runs at
// `rate` (from now on unless the output is held, else from the next first
// hold) and moves only when its Mix is called, so that output can be
// checked frame by frame.
void SoundOutputSetManual(bool manual, int32_t rate = kSoundOutputRate);
bool SoundOutputManual();
