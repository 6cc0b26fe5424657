#pragma once
// The sound card: one SDL audio device playing 16-bit stereo frames at the
// device's own rate, fed by a callback on SDL's audio thread.
//
// The rate is the one the device prefers (SDL's default-device info), or
// 44100 Hz when the driver cannot say; a device that insists on another
// rate gets it, and Rate() tells the caller which.  When the environment's
// driver has no device (no sound card, no sound server), SDL's dummy driver
// is tried next: it takes the samples at the same pace and plays nothing.
// The sound libraries' own error messages are kept off stderr: why a driver
// failed is in OpenResult::reasons.
#include <cstdint>
#include <string>
#include <vector>

namespace hostaudio {

constexpr int32_t kChannels = 2;
constexpr int32_t kFallbackRate = 44100;

// Fills `frames` interleaved stereo frames (left, right).  Runs on the
// audio thread while the device is started, never after Close has returned.
using FillFn = void (*)(void* user, int16_t* frames, int32_t count);

struct OpenResult {
  bool open = false;
  bool fallback = false;  // a later driver of the list, not the first
  int32_t rate = 0;       // the device's rate
  std::string driver;     // the driver that opened the device
  std::string reasons;    // why the drivers before it failed (UTF-8)
};

// Opens the device, paused; Start lets the callback run.  Opening an open
// device closes it first.
OpenResult Open(FillFn fill, void* user);
void Start();
// Stops the callback (waiting for a running one to return): the device
// is silent and closed as far as the caller goes.  SDL's own close waits
// two callbacks' time for the sound to drain, which at the exit would only
// hold the process up: it is left for the next Open or for the end of the
// process.
void Close();
bool IsOpen();
std::string DriverName();
int32_t Rate();

// The drivers tried, in order; an empty name is the one SDL picks (the
// SDL_AUDIODRIVER variable, else its own order).  The default list is the
// environment's driver, then "dummy".  Tests give names that do not exist
// to see the no-device path; an empty list restores the default.
void SetDriversForTest(const std::vector<std::string>& drivers);

// The player run as a program in test mode (platform/message_box.h): with
// PLAYER_EXIT_ON_AUDIO_THREAD=1 in its environment, the next callback after
// this call calls exit(1) on the audio thread, as a library that runs out
// of memory there does.  Otherwise nothing.
void ExitOnAudioThreadIfAskedForTest();

}  // namespace hostaudio
