#include "media/sound/sound_output.h"

#include <cstdio>

#include "core/report.h"
#include "media/sound/midi_synth_out.h"
#include "platform/audio_device.h"
#include "platform/text_codec.h"

namespace {

struct OutputState {
  int32_t holders = 0;
  bool manual = false;
  int32_t manualRate = kSoundOutputRate;
  bool deviceOpen = false;
};
OutputState g_output;

void Fill(void* user, int16_t* frames, int32_t count) {
  static_cast<cSoundMixer*>(user)->Mix(frames, count);
}

void SetMixerRate(int32_t rate) {
  std::lock_guard<std::recursive_mutex> lock(SoundMixer().Lock());
  SoundMixer().SetRate(rate);
}

void OpenDevice() {
  const hostaudio::OpenResult r = hostaudio::Open(Fill, &SoundMixer());
  g_output.deviceOpen = r.open;
  // The mixer takes the device's rate before the first frame is pulled.
  SetMixerRate(r.open ? r.rate : kSoundOutputRate);
  if (r.open && !r.fallback) {
    ReportPrintf("Sound : %s %d Hz stereo", text::Utf8ToCp932(r.driver).c_str(), r.rate);
  } else {
    std::fputs("no audio device: the game is silent\n", stderr);
    ReportPrintf("Sound : no audio device: the game is silent (%s)",
                 text::Utf8ToCp932(r.reasons).c_str());
  }
  if (r.open) hostaudio::Start();
}

}  // namespace

cSoundMixer& SoundMixer() {
  // Never destroyed: voices and streams of static objects detach from it
  // while the program exits.
  static cSoundMixer* mixer = new cSoundMixer(kSoundOutputRate);
  return *mixer;
}

void SoundOutputAcquire() {
  if (g_output.holders++ > 0) return;
  if (g_output.manual)
    SetMixerRate(g_output.manualRate);
  else
    OpenDevice();
}

void SoundOutputRelease() {
  if (g_output.holders <= 0) return;
  if (--g_output.holders > 0) return;
  if (g_output.deviceOpen) hostaudio::Close();
  g_output.deviceOpen = false;
  MidiSynthShutdown();
}

int32_t SoundOutputHolders() { return g_output.holders; }
bool SoundOutputDeviceOpen() { return g_output.deviceOpen; }

void SoundOutputSetManual(bool manual, int32_t rate) {
  g_output.manual = manual;
  g_output.manualRate = rate > 0 ? rate : kSoundOutputRate;
  if (manual && g_output.holders == 0) SetMixerRate(g_output.manualRate);
}
bool SoundOutputManual() { return g_output.manual; }
