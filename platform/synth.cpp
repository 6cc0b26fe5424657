#include "platform/synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace hostsynth {

namespace {

constexpr int32_t kRenderChunk = 512;
// FluidSynth's default gain of 0.2 leaves General MIDI pieces well below
// the sound effects; this puts them at a comparable level.
constexpr double kGain = 0.5;

std::string g_soundFontOverride;

// FluidSynth's log: kept by the thread that is making a synthesizer, else
// dropped (the audio thread's rendering never writes anywhere).
thread_local std::string* t_capture = nullptr;

void LogToCapture(int /*level*/, const char* message, void* /*data*/) {
  if (t_capture == nullptr || message == nullptr) return;
  if (!t_capture->empty()) *t_capture += "; ";
  *t_capture += message;
}

void RouteLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, LogToCapture, nullptr);
  });
}

}  // namespace

struct Synth::Impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  std::string soundFont;
  std::vector<float> left = std::vector<float>(kRenderChunk);
  std::vector<float> right = std::vector<float>(kRenderChunk);

  ~Impl() {
    if (synth != nullptr) delete_fluid_synth(synth);
    if (settings != nullptr) delete_fluid_settings(settings);
  }
};

Synth::Synth(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Synth::~Synth() = default;

std::unique_ptr<Synth> Synth::Create(int32_t rate, std::string* error) {
  RouteLog();
  std::string messages;
  t_capture = &messages;
  auto fail = [&](const std::string& what) {
    t_capture = nullptr;
    if (error != nullptr) *error = messages.empty() ? what : what + " (" + messages + ")";
    return std::unique_ptr<Synth>();
  };

  auto impl = std::make_unique<Impl>();
  impl->settings = new_fluid_settings();
  if (impl->settings == nullptr) return fail("cannot make the synthesizer's settings");
  fluid_settings_setnum(impl->settings, "synth.sample-rate", static_cast<double>(rate));
  fluid_settings_setnum(impl->settings, "synth.gain", kGain);

  if (!g_soundFontOverride.empty()) {
    impl->soundFont = g_soundFontOverride;
  } else {
    char* path = nullptr;
    if (fluid_settings_dupstr(impl->settings, "synth.default-soundfont", &path) == FLUID_OK &&
        path != nullptr) {
      impl->soundFont = path;
    }
    fluid_free(path);
  }
  if (impl->soundFont.empty()) return fail("no default soundfont is configured");

  impl->synth = new_fluid_synth(impl->settings);
  if (impl->synth == nullptr) return fail("cannot make the synthesizer");
  if (fluid_synth_sfload(impl->synth, impl->soundFont.c_str(), 1) == FLUID_FAILED)
    return fail("cannot load the soundfont " + impl->soundFont);
  t_capture = nullptr;
  return std::unique_ptr<Synth>(new Synth(std::move(impl)));
}

const std::string& Synth::SoundFont() const { return impl_->soundFont; }

void Synth::ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) {
  fluid_synth_t* s = impl_->synth;
  const int channel = status & 0x0F;
  data1 &= 0x7F;
  data2 &= 0x7F;
  switch (status & 0xF0) {
    case 0x80: fluid_synth_noteoff(s, channel, data1); break;
    case 0x90:
      if (data2 == 0) fluid_synth_noteoff(s, channel, data1);
      else fluid_synth_noteon(s, channel, data1, data2);
      break;
    case 0xA0: fluid_synth_key_pressure(s, channel, data1, data2); break;
    case 0xB0: fluid_synth_cc(s, channel, data1, data2); break;
    case 0xC0: fluid_synth_program_change(s, channel, data1); break;
    case 0xD0: fluid_synth_channel_pressure(s, channel, data1); break;
    case 0xE0: fluid_synth_pitch_bend(s, channel, data1 | (data2 << 7)); break;
    default: break;
  }
}

void Synth::SystemExclusive(const uint8_t* bytes, int32_t length) {
  if (bytes == nullptr || length < 2 || bytes[0] != 0xF0) return;
  int32_t n = length - 1;
  if (bytes[length - 1] == 0xF7) --n;
  if (n <= 0) return;
  fluid_synth_sysex(impl_->synth, reinterpret_cast<const char*>(bytes + 1), n, nullptr, nullptr,
                    nullptr, 0);
}

void Synth::AllSoundsOff() { fluid_synth_all_sounds_off(impl_->synth, -1); }

void Synth::Reset() { fluid_synth_system_reset(impl_->synth); }

void Synth::RenderAdd(int32_t* acc, int32_t count) {
  float* l = impl_->left.data();
  float* r = impl_->right.data();
  while (count > 0) {
    const int32_t n = std::min(count, kRenderChunk);
    fluid_synth_write_float(impl_->synth, n, l, 0, 1, r, 0, 1);
    for (int32_t i = 0; i < n; ++i) {
      float v = (l[i] + r[i]) * 0.5f;
      v = std::clamp(v, -1.0f, 1.0f);
      acc[i] += static_cast<int32_t>(v * 32767.0f);
    }
    acc += n;
    count -= n;
  }
}

void SetSoundFontForTest(const std::string& path) { g_soundFontOverride = path; }

}  // namespace hostsynth
