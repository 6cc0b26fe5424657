#include "platform/audio_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "platform/exit_guard.h"
#include "platform/message_box.h"

namespace hostaudio {

namespace {

// Rates we take from a device as they are; anything else is asked for as
// the fallback rate, which SDL then converts.
constexpr int32_t kMinRate = 8000;
constexpr int32_t kMaxRate = 192000;
// About 21 to 23 ms per callback at 44100 or 48000 Hz.
constexpr Uint16 kCallbackFrames = 1024;

struct State {
  SDL_AudioDeviceID device = 0;
  bool audioInit = false;
  FillFn fill = nullptr;
  void* user = nullptr;
  int32_t rate = 0;
  std::string driver;
};
// Never destroyed: a device left open at exit is closed by the last
// holder's static destructor, whose order against this file's is unknown.
State& g = *new State;
std::vector<std::string>& g_drivers = *new std::vector<std::string>;
// The device Close stopped: paused, with the audio system still started.
// SDL's close waits two callbacks' time for the sound to drain, so it is
// left for the next Open, or for the end of the process.
SDL_AudioDeviceID g_parked = 0;

// ALSA's library writes its own errors to stderr (eight lines when there
// is no sound card); the failure reaches the caller as the reason instead.
// The library is kept open so that the quiet handler outlives SDL's use.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;
  using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
  auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set != nullptr) set(&QuietAlsaError);
}

void CloseParked() {
  if (g_parked == 0) return;
  SDL_CloseAudioDevice(g_parked);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_parked = 0;
}

std::vector<std::string> DriverList() {
  if (!g_drivers.empty()) return g_drivers;
  return {std::string(), std::string("dummy")};
}

std::atomic<bool> g_exitForTest{false};

void Callback(void* /*userdata*/, Uint8* stream, int len) {
  // The fill runs the libraries behind the mixer (the synthesizer's),
  // which may end the process from here.
  const hostexit::ForeignCodeScope foreign;
  if (g_exitForTest.load()) std::exit(EXIT_FAILURE);
  const int32_t frames = len / static_cast<int32_t>(sizeof(int16_t) * kChannels);
  g.fill(g.user, reinterpret_cast<int16_t*>(stream), frames);
}

void QuitDriver() {
  if (g.audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g.audioInit = false;
}

bool Acceptable(int32_t rate) { return rate >= kMinRate && rate <= kMaxRate; }

// The default device's own rate, when the driver can tell; else the
// fallback.
int32_t PreferredRate() {
  char* name = nullptr;
  SDL_AudioSpec spec{};
  const int known = SDL_GetDefaultAudioInfo(&name, &spec, 0);
  SDL_free(name);
  if (known == 0 && Acceptable(spec.freq)) return spec.freq;
  return kFallbackRate;
}

SDL_AudioDeviceID OpenDevice(int32_t rate, int flags, SDL_AudioSpec& have) {
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kCallbackFrames;
  want.callback = Callback;
  return SDL_OpenAudioDevice(nullptr, 0, &want, &have, flags);
}

bool TryDriver(const std::string& name, std::string& reason) {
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
  // The device may change the rate (we follow it) but not the sample
  // format or the channels (SDL converts those).
  SDL_AudioSpec have{};
  g.device = OpenDevice(PreferredRate(), SDL_AUDIO_ALLOW_FREQUENCY_CHANGE, have);
  if (g.device != 0 && !Acceptable(have.freq)) {
    SDL_CloseAudioDevice(g.device);
    g.device = OpenDevice(kFallbackRate, 0, have);
    have.freq = kFallbackRate;
  }
  if (g.device == 0) {
    reason = SDL_GetError();
    QuitDriver();
    return false;
  }
  g.rate = have.freq;
  const char* current = SDL_GetCurrentAudioDriver();
  g.driver = current != nullptr ? current : "";
  return true;
}

}  // namespace

OpenResult Open(FillFn fill, void* user) {
  Close();
  CloseParked();
  OpenResult result;
  if (fill == nullptr) {
    result.reasons = "no callback";
    return result;
  }
  g.fill = fill;
  g.user = user;
  QuietAlsa();
  const std::vector<std::string> drivers = DriverList();
  for (size_t i = 0; i < drivers.size(); ++i) {
    std::string reason;
    if (TryDriver(drivers[i], reason)) {
      result.open = true;
      result.fallback = i > 0;
      result.rate = g.rate;
      result.driver = g.driver;
      return result;
    }
    if (!result.reasons.empty()) result.reasons += "; ";
    result.reasons += (drivers[i].empty() ? std::string("default") : drivers[i]) + ": " + reason;
  }
  g = State{};
  return result;
}

void Start() {
  if (g.device != 0) SDL_PauseAudioDevice(g.device, 0);
}

void Close() {
  if (g.device != 0) {
    // Once paused, the callback is not running and never runs again.
    SDL_PauseAudioDevice(g.device, 1);
    CloseParked();
    g_parked = g.device;
    g.audioInit = false;  // the parked device keeps the audio system
  }
  QuitDriver();
  g = State{};
}

bool IsOpen() { return g.device != 0; }
std::string DriverName() { return g.driver; }
int32_t Rate() { return g.rate; }

void SetDriversForTest(const std::vector<std::string>& drivers) { g_drivers = drivers; }

void ExitOnAudioThreadIfAskedForTest() {
  const char* env = std::getenv("PLAYER_EXIT_ON_AUDIO_THREAD");
  if (env != nullptr && std::strcmp(env, "1") == 0 && msgbox::TestMode()) g_exitForTest.store(true);
}

}  // namespace hostaudio
