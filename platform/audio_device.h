#pragma once
// The sound card: one SDL audio device playing 16-bit samples, fed by a
// callback on SDL's audio thread.
//
// The device plays signed 16-bit samples at the asked rate and channel
// count; the callback is asked for mono samples, which are copied to every
// channel.  When the environment's driver has no device (no sound card, no
// sound server), SDL's dummy driver is tried next: it takes the samples at
// the same pace and plays nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace hostaudio {

// Fills `count` mono samples.  Runs on the audio thread while the device is
// open, never after Close has returned.
using FillFn = void (*)(void* user, int16_t* samples, int32_t count);

struct OpenResult {
  bool open = false;
  bool fallback = false;  // a later driver of the list, not the first
  std::string driver;     // the driver that opened the device
  std::string reasons;    // why the drivers before it failed (UTF-8)
};

// Opens the device and starts it.  Opening an open device closes it first.
OpenResult Open(int32_t rate, int32_t channels, FillFn fill, void* user);
// Stops the callback (waiting for a running one to return) and closes.
void Close();
bool IsOpen();
std::string DriverName();
int32_t Rate();
int32_t Channels();

// The drivers tried, in order; an empty name is the one SDL picks (the
// SDL_AUDIODRIVER variable, else its own order).  The default list is the
// environment's driver, then "dummy".  Tests give names that do not exist
// to see the no-device path; an empty list restores the default.
void SetDriversForTest(const std::vector<std::string>& drivers);

}  // namespace hostaudio
