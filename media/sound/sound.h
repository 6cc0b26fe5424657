#pragma once
// Sound effects: WAV files loaded once into a buffer and duplicated into a
// fixed number of voices, played round robin so that an effect overlaps
// itself.  Volumes are hundredths of a decibel, -10000 to 0.
//
// Everything here runs on the program's thread; the mixer plays the voices
// on the audio thread (media/sound/sound_mixer.h).  Without a sound card the
// effects load and play as usual and nothing is heard.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/winmsg.h"
#include "media/sound/sound_buffer.h"
#include "media/sound/sound_wave.h"

// At most this many voices per effect; a larger count is refused.
constexpr int32_t kMaxSoundVoices = 64;

// One row of the sound descriptor table.
struct SOUNDPARAM {
  static constexpr int32_t kOriginalSize = 268;
  std::string strFile;  // up to 259 bytes
  int32_t nVoices = 0;
  int32_t nVolume = 0;  // -10000..0; 0 leaves the voices at full volume
};

// One loaded effect; the entry vector parallels the descriptor table.
struct SOUNDENTRY {
  static constexpr int32_t kOriginalSize = 284;
  std::string strName;  // the file name
  std::vector<std::unique_ptr<cSoundBuffer>> vVoices;
  int32_t nVoices = 0;
  int32_t nNext = 0;  // the voice the next play takes, 0..nVoices-1
};

struct DSOUNDGLOBAL {
  cSoundMixer* lpDS = nullptr;  // the mixer while sound runs; null before DS_Init
  HWND hWnd = 0;
  WAVEFORMATEX wfPrimary;  // the output format asked for
  std::vector<SOUNDENTRY>* lpEntries = nullptr;
  const std::vector<SOUNDPARAM>* lpParams = nullptr;
};
extern DSOUNDGLOBAL g_DSound;

// Starts sound output and records the format as the primary buffer's.  The
// format limits nothing: the mixer runs in stereo at the device's rate and
// every sound keeps its channels.  Without a sound card it still returns
// true: the report says sound is silent.
bool DS_Init(HWND hWnd, int32_t samplesPerSec, int32_t bitsPerSample, int32_t channels);
// Releases every effect of the entry vector and the output.
void DSRelease();

// Loads every entry that has no voices yet from its descriptor, with
// `volumeOverride` in place of the descriptor's volume when non-zero; single
// failures do not stop the loop; a close that waits (core/load_stop.h)
// does, without a word.  Returns 1.
int32_t DSLoadSounds(std::vector<SOUNDENTRY>& entries, const std::vector<SOUNDPARAM>& params,
                     int32_t volumeOverride);
bool DSCreateSound(SOUNDENTRY& entry, const std::string& file, int32_t voices, int32_t volume);
void DSReleaseSound(SOUNDENTRY& entry);
bool DSCreateBuffer(std::unique_ptr<cSoundBuffer>& out, const std::string& file);
bool DSDuplicateBuffer(std::unique_ptr<cSoundBuffer>& out, const cSoundBuffer& source);

// Restarts the next voice from its start (flags: 0 once, DSBPLAY_LOOPING)
// and moves on to the voice after it.
void DSPlay(SOUNDENTRY& entry, uint32_t flags);
// Sets a voice's volume (relative: added to its current one), clamped to
// -10000..0; returns the volume set, 0 when the voice does not exist.
int32_t DSSetVolume(SOUNDENTRY& entry, int32_t voice, int32_t volume, int32_t relative);
int32_t DSGetVolume(const SOUNDENTRY& entry, int32_t voice);
// Plays entry `sound` of the loaded table once for each axis whose flag is
// set (1 horizontal, 2 vertical) when the direction word (left 1, right 2,
// up 4, down 8) has a bit of that axis.
void DSPlayCursor(uint16_t direction, int32_t axes, int32_t sound);
