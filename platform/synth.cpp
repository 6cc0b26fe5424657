#include "platform/synth.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/synth_library.h"

namespace hostsynth {

namespace {

constexpr int32_t kRenderChunk = 512;
constexpr int32_t kChannels = 16;
constexpr int32_t kDrumChannel = 9;
constexpr int32_t kDrumBank = 128;
// FluidSynth's default gain of 0.2 leaves General MIDI pieces well below
// the sound effects; this puts them at a comparable level.
constexpr double kGain = 0.5;

std::string g_soundFontOverride;

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

int32_t ToSample(float v) { return static_cast<int32_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f); }

}  // namespace

// How the soundfont's bank selects are read (the synthesizer's setting).
enum class BankStyle { kGs, kGm, kXg, kMma };

struct Synth::Impl {
  const FluidLibrary* fl = nullptr;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  int sfont = -1;
  BankStyle style = BankStyle::kGs;
  std::string soundFont;
  std::vector<float> left = std::vector<float>(kRenderChunk);
  std::vector<float> right = std::vector<float>(kRenderChunk);
  std::map<int32_t, int32_t> pins;  // preset -> pin count

  ~Impl() {
    if (synth != nullptr) fl->delete_fluid_synth(synth);
    if (settings != nullptr) fl->delete_fluid_settings(settings);
  }
  bool Exists(int32_t bank, int32_t program) const {
    fluid_sfont_t* font = fl->fluid_synth_get_sfont_by_id(synth, sfont);
    return font != nullptr && fl->fluid_sfont_get_preset(font, bank, program) != nullptr;
  }
};

Synth::Synth(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Synth::~Synth() = default;

std::unique_ptr<Synth> Synth::Create(int32_t rate, std::string* error) {
  const FluidLibrary* fl = OpenFluidLibrary(error);
  if (fl == nullptr) return nullptr;
  std::string messages;
  CaptureFluidLog(&messages);
  auto fail = [&](const std::string& what) {
    CaptureFluidLog(nullptr);
    if (error != nullptr) *error = messages.empty() ? what : what + " (" + messages + ")";
    return std::unique_ptr<Synth>();
  };

  auto impl = std::make_unique<Impl>();
  impl->fl = fl;
  impl->settings = fl->new_fluid_settings();
  if (impl->settings == nullptr) return fail("cannot make the synthesizer's settings");
  fl->fluid_settings_setnum(impl->settings, "synth.sample-rate", static_cast<double>(rate));
  fl->fluid_settings_setnum(impl->settings, "synth.gain", kGain);
  fl->fluid_settings_setint(impl->settings, "synth.dynamic-sample-loading", 1);
  const char* bankSelect = "synth.midi-bank-select";
  if (fl->fluid_settings_str_equal(impl->settings, bankSelect, "gm")) impl->style = BankStyle::kGm;
  if (fl->fluid_settings_str_equal(impl->settings, bankSelect, "xg")) impl->style = BankStyle::kXg;
  if (fl->fluid_settings_str_equal(impl->settings, bankSelect, "mma")) impl->style = BankStyle::kMma;

  if (!g_soundFontOverride.empty()) {
    impl->soundFont = g_soundFontOverride;
  } else if (IsFile(kPreferredSoundFont)) {
    impl->soundFont = kPreferredSoundFont;
  } else {
    char* path = nullptr;
    if (fl->fluid_settings_dupstr(impl->settings, "synth.default-soundfont", &path) == FLUID_OK &&
        path != nullptr) {
      impl->soundFont = path;
    }
    fl->fluid_free(path);
  }
  if (impl->soundFont.empty()) return fail("no default soundfont is configured");

  impl->synth = fl->new_fluid_synth(impl->settings);
  if (impl->synth == nullptr) return fail("cannot make the synthesizer");
  impl->sfont = fl->fluid_synth_sfload(impl->synth, impl->soundFont.c_str(), 1);
  if (impl->sfont == FLUID_FAILED) return fail("cannot load the soundfont " + impl->soundFont);
  CaptureFluidLog(nullptr);
  std::unique_ptr<Synth> synth(new Synth(std::move(impl)));
  // The presets a reset selects on every channel stay loaded for good.
  std::vector<PresetUse> defaults;
  for (int32_t c = 0; c < kChannels; ++c) defaults.push_back(PresetUse{c, -1, -1, 0});
  synth->PinPresets(defaults);
  return synth;
}

const std::string& Synth::SoundFont() const { return impl_->soundFont; }

void Synth::ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) {
  const FluidLibrary& fl = *impl_->fl;
  fluid_synth_t* s = impl_->synth;
  const int channel = status & 0x0F;
  data1 &= 0x7F;
  data2 &= 0x7F;
  switch (status & 0xF0) {
    case 0x80: fl.fluid_synth_noteoff(s, channel, data1); break;
    case 0x90:
      if (data2 == 0) fl.fluid_synth_noteoff(s, channel, data1);
      else fl.fluid_synth_noteon(s, channel, data1, data2);
      break;
    case 0xA0: fl.fluid_synth_key_pressure(s, channel, data1, data2); break;
    case 0xB0: fl.fluid_synth_cc(s, channel, data1, data2); break;
    case 0xC0: fl.fluid_synth_program_change(s, channel, data1); break;
    case 0xD0: fl.fluid_synth_channel_pressure(s, channel, data1); break;
    case 0xE0: fl.fluid_synth_pitch_bend(s, channel, data1 | (data2 << 7)); break;
    default: break;
  }
}

void Synth::SystemExclusive(const uint8_t* bytes, int32_t length) {
  if (bytes == nullptr || length < 2 || bytes[0] != 0xF0) return;
  int32_t n = length - 1;
  if (bytes[length - 1] == 0xF7) --n;
  if (n <= 0) return;
  impl_->fl->fluid_synth_sysex(impl_->synth, reinterpret_cast<const char*>(bytes + 1), n, nullptr, nullptr,
                    nullptr, 0);
}

void Synth::ReleaseAll() {
  for (int32_t c = 0; c < kChannels; ++c) {
    impl_->fl->fluid_synth_cc(impl_->synth, c, 64, 0);  // sustain
    impl_->fl->fluid_synth_cc(impl_->synth, c, 66, 0);  // sostenuto
  }
  impl_->fl->fluid_synth_all_notes_off(impl_->synth, -1);
}

void Synth::AllSoundsOff() { impl_->fl->fluid_synth_all_sounds_off(impl_->synth, -1); }

void Synth::Reset() { impl_->fl->fluid_synth_system_reset(impl_->synth); }

bool Synth::RenderAdd(int32_t* acc, int32_t frames) {
  float* l = impl_->left.data();
  float* r = impl_->right.data();
  bool audible = false;
  while (frames > 0) {
    const int32_t n = std::min(frames, kRenderChunk);
    impl_->fl->fluid_synth_write_float(impl_->synth, n, l, 0, 1, r, 0, 1);
    for (int32_t i = 0; i < n; ++i) {
      const int32_t a = ToSample(l[i]);
      const int32_t b = ToSample(r[i]);
      acc[2 * i] += a;
      acc[2 * i + 1] += b;
      audible = audible || a != 0 || b != 0;
    }
    acc += 2 * n;
    frames -= n;
  }
  return audible;
}

int32_t Synth::Resolve(const PresetUse& use) const {
  const int32_t program = use.program & 0x7F;
  const int32_t msb = use.bankMsb < 0 ? 0 : use.bankMsb & 0x7F;
  const int32_t lsb = use.bankLsb < 0 ? 0 : use.bankLsb & 0x7F;
  // The bank the program change takes, as the channel's bank select
  // controllers left it.
  bool drum = use.channel == kDrumChannel;
  int32_t bank = 0;
  switch (impl_->style) {
    case BankStyle::kGs: bank = msb; break;
    case BankStyle::kGm: bank = 0; break;
    case BankStyle::kMma: bank = msb * 128 + lsb; break;
    case BankStyle::kXg:
      if (use.bankMsb >= 0) drum = msb >= 120;
      bank = lsb;
      break;
  }
  if (drum) bank = kDrumBank;
  if (impl_->Exists(bank, program)) return bank * 128 + program;
  // The synthesizer's fallbacks: the drum kit 0, else the program in bank
  // 0, else bank 0's first program.
  if (drum) return impl_->Exists(kDrumBank, 0) ? kDrumBank * 128 : -1;
  if (impl_->Exists(0, program)) return program;
  return impl_->Exists(0, 0) ? 0 : -1;
}

std::vector<int32_t> Synth::PinPresets(const std::vector<PresetUse>& uses) {
  std::set<int32_t> wanted;
  for (const PresetUse& use : uses) {
    const int32_t preset = Resolve(use);
    if (preset >= 0) wanted.insert(preset);
  }
  std::vector<int32_t> pinned;
  for (int32_t preset : wanted) {
    int32_t& count = impl_->pins[preset];
    const int bank = preset / 128;
    const int program = preset % 128;
    if (count == 0 &&
        impl_->fl->fluid_synth_pin_preset(impl_->synth, impl_->sfont, bank, program) != FLUID_OK) {
      impl_->pins.erase(preset);
      continue;
    }
    ++count;
    pinned.push_back(preset);
  }
  return pinned;
}

void Synth::UnpinPresets(const std::vector<int32_t>& presets) {
  for (int32_t preset : presets) {
    auto it = impl_->pins.find(preset);
    if (it == impl_->pins.end()) continue;
    if (--it->second > 0) continue;
    impl_->pins.erase(it);
    impl_->fl->fluid_synth_unpin_preset(impl_->synth, impl_->sfont, preset / 128, preset % 128);
  }
}

std::map<int32_t, int32_t> Synth::PinnedPresets() const { return impl_->pins; }

void SetSoundFontForTest(const std::string& path) { g_soundFontOverride = path; }

}  // namespace hostsynth
