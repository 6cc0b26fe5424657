#include "fuzz/support/fuzz_sound.h"

#include <vector>

#include "media/sound/bgm.h"
#include "media/sound/midi_synth_out.h"
#include "media/sound/sound.h"
#include "media/sound/sound_output.h"
#include "media/sound/sound_table.h"
#include "platform/synth.h"

namespace fuzz {

void BeginSound() {
  SoundOutputSetManual(true, 44100);
  MidiSynthShutdown();
  hostsynth::SetSoundFontForTest("/nonexistent/none.sf2");
}

void MixFrames(int32_t frames) {
  std::vector<int16_t> out(2 * static_cast<size_t>(frames));
  SoundMixer().Mix(out.data(), frames);
}

void EndSound() {
  g_BgmPlayer.Release();
  ResetDefaultBgmTables();
  RestoreVoxLibraryForTest();
  DSRelease();
  for (SOUNDENTRY& e : g_SoundEntries) DSReleaseSound(e);
  g_SoundEntries.clear();
  g_SoundParams.clear();
  MidiSynthOut().SetTap(nullptr, nullptr);
  while (SoundOutputHolders() > 0) SoundOutputRelease();
  MidiSynthShutdown();
  hostsynth::SetSoundFontForTest("");
  SoundOutputSetManual(false);
}

}  // namespace fuzz
