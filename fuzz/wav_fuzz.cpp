// Fuzz target: a WAV file as a sound effect.  The file is read, converted
// to the mixer's form at two rates, loaded as an effect of three voices,
// played once and looping, and mixed for a while with its volume changed.
#include <cstdint>
#include <vector>

#include "core/winmsg.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/fuzz_sound.h"
#include "media/sound/sound.h"
#include "media/sound/sound_buffer.h"
#include "media/sound/sound_wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  fuzz::BeginSound();
  fuzz::WriteGameFile("se/fx.wav", data, size);

  WAVEDATA wave;
  if (DSLoadWave("se\\fx.wav", wave)) {
    SOUNDPCM pcm;
    WaveToPcm(wave, 44100, pcm);
    WaveToPcm(wave, 22050, pcm);
    DSFreeWave(wave);
  }

  DS_Init(g_hMainWindow, 22050, 8, 1);
  std::vector<SOUNDENTRY> entries(1);
  const std::vector<SOUNDPARAM> params = {SOUNDPARAM{"se\\fx.wav", 3, -600}};
  DSLoadSounds(entries, params, 0);
  SOUNDENTRY& e = entries[0];
  if (e.nVoices > 0) {
    DSPlay(e, 0);
    fuzz::MixFrames(1000);
    DSPlay(e, DSBPLAY_LOOPING);
    DSSetVolume(e, 1, -300, 1);
    fuzz::MixFrames(3000);
    DSPlay(e, 0);
    DSSetVolume(e, 1, -20000, 0);
    fuzz::MixFrames(1000);
  }
  for (SOUNDENTRY& entry : entries) DSReleaseSound(entry);
  fuzz::EndSound();
  return 0;
}
