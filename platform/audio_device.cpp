#include "platform/audio_device.h"

#include <SDL.h>

#include <algorithm>

namespace hostaudio {

namespace {

// The callback asks for at most this many frames at a time.
constexpr int32_t kScratchFrames = 1024;

struct State {
  SDL_AudioDeviceID device = 0;
  bool audioInit = false;
  FillFn fill = nullptr;
  void* user = nullptr;
  int32_t rate = 0;
  int32_t channels = 0;
  std::string driver;
  std::vector<int16_t> mono = std::vector<int16_t>(kScratchFrames);
};
// Never destroyed: a device left open at exit is closed by the last
// holder's static destructor, whose order against this file's is unknown.
State& g = *new State;
std::vector<std::string>& g_drivers = *new std::vector<std::string>;

std::vector<std::string> DriverList() {
  if (!g_drivers.empty()) return g_drivers;
  return {std::string(), std::string("dummy")};
}

void Callback(void* /*userdata*/, Uint8* stream, int len) {
  auto* out = reinterpret_cast<int16_t*>(stream);
  const int32_t channels = std::max(g.channels, 1);
  int32_t frames = len / static_cast<int32_t>(sizeof(int16_t) * static_cast<size_t>(channels));
  while (frames > 0) {
    const int32_t n = std::min(frames, kScratchFrames);
    g.fill(g.user, g.mono.data(), n);
    for (int32_t i = 0; i < n; ++i)
      for (int32_t c = 0; c < channels; ++c) *out++ = g.mono[static_cast<size_t>(i)];
    frames -= n;
  }
}

void QuitDriver() {
  if (g.audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g.audioInit = false;
}

bool TryDriver(const std::string& name, int32_t rate, int32_t channels, std::string& reason) {
  QuitDriver();
  // A named driver goes through SDL's hint, above the environment's choice,
  // for this start of the audio system only.
  if (!name.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name.c_str(), SDL_HINT_OVERRIDE);
  const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (!name.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (started != 0) {
    reason = SDL_GetError();
    return false;
  }
  g.audioInit = true;
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_S16SYS;
  want.channels = static_cast<Uint8>(channels);
  want.samples = 512;
  want.callback = Callback;
  SDL_AudioSpec have{};
  g.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (g.device == 0) {
    reason = SDL_GetError();
    QuitDriver();
    return false;
  }
  const char* current = SDL_GetCurrentAudioDriver();
  g.driver = current != nullptr ? current : "";
  return true;
}

}  // namespace

OpenResult Open(int32_t rate, int32_t channels, FillFn fill, void* user) {
  Close();
  OpenResult result;
  if (fill == nullptr || rate <= 0 || channels < 1 || channels > 8) {
    result.reasons = "bad format";
    return result;
  }
  g.fill = fill;
  g.user = user;
  g.rate = rate;
  g.channels = channels;
  const std::vector<std::string> drivers = DriverList();
  for (size_t i = 0; i < drivers.size(); ++i) {
    std::string reason;
    if (TryDriver(drivers[i], rate, channels, reason)) {
      result.open = true;
      result.fallback = i > 0;
      result.driver = g.driver;
      SDL_PauseAudioDevice(g.device, 0);
      return result;
    }
    if (!result.reasons.empty()) result.reasons += "; ";
    result.reasons += (drivers[i].empty() ? std::string("default") : drivers[i]) + ": " + reason;
  }
  g = State{};
  return result;
}

void Close() {
  if (g.device != 0) SDL_CloseAudioDevice(g.device);
  QuitDriver();
  g = State{};
}

bool IsOpen() { return g.device != 0; }
std::string DriverName() { return g.driver; }
int32_t Rate() { return g.rate; }
int32_t Channels() { return g.channels; }

void SetDriversForTest(const std::vector<std::string>& drivers) { g_drivers = drivers; }

}  // namespace hostaudio
