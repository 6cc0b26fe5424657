#include "media/sound/sound_output.h"

#include "core/report.h"
#include "media/sound/midi_synth_out.h"
#include "platform/audio_device.h"
#include "platform/text_codec.h"

namespace {

struct OutputState {
  int32_t holders = 0;
  bool manual = false;
  bool deviceOpen = false;
};
OutputState g_output;

void Fill(void* user, int16_t* samples, int32_t count) {
  static_cast<cSoundMixer*>(user)->Mix(samples, count);
}

void OpenDevice(int32_t rate) {
  const hostaudio::OpenResult r = hostaudio::Open(rate, 1, Fill, &SoundMixer());
  g_output.deviceOpen = r.open;
  if (r.open && !r.fallback) {
    ReportPrintf("Sound : %s %d Hz", text::Utf8ToCp932(r.driver).c_str(), rate);
  } else {
    ReportPrintf("Sound : no audio device (%s); sound is silent",
                 text::Utf8ToCp932(r.reasons).c_str());
  }
}

}  // namespace

cSoundMixer& SoundMixer() {
  // Never destroyed: voices and streams of static objects detach from it
  // while the program exits.
  static cSoundMixer* mixer = new cSoundMixer(kSoundOutputRate);
  return *mixer;
}

void SoundOutputAcquire(int32_t rate) {
  if (g_output.holders++ > 0) return;
  if (rate <= 0) rate = kSoundOutputRate;
  {
    std::lock_guard<std::recursive_mutex> lock(SoundMixer().Lock());
    SoundMixer().SetRate(rate);
  }
  if (!g_output.manual) OpenDevice(rate);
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

void SoundOutputSetManual(bool manual) { g_output.manual = manual; }
bool SoundOutputManual() { return g_output.manual; }
