#pragma once
// The sound effects' samples, converted once for every effect that names
// the same file: effects that name it share one read-only copy of its
// samples at the output rate, and each keeps its own voices, positions and
// volumes over it.  A copy lives while some voice holds it; when the last
// one is released its bytes count no more.
//
// What the copies hold together is bounded, as each one is (sound_wave.h):
// every effect is converted whole at start-up, so that a game naming many
// small files at a low rate would swell to gigabytes before its title.
#include <cstdint>
#include <memory>
#include <string>

#include "media/sound/sound_mixer.h"

// The most bytes the converted samples of the sound effects may hold
// together: 512 MiB, eight effects at the bound of one, over 46 minutes of
// 16-bit stereo at 48 kHz (11 minutes at 192 kHz, the highest output rate
// taken).  A game's effects last seconds each and hold some megabytes in
// all, tens at the most.
constexpr uint64_t kMaxSoundBytesHeld = uint64_t{512} << 20;

enum class WaveLoad : int32_t {
  kLoaded = 0,
  kUnreadable,  // cannot be read, past a bound, or out of memory
  kUnplayable,  // read, but in a format no buffer takes
};

// The samples of `file` at `rate` in `out`: the copy already held for the
// file found there (whatever the spelling: host::FileIdentity) and rate,
// else the file read (DSLoadWave) and converted (WaveToPcm) now.  A file whose converted samples would take more room than the bound
// leaves beside the copies held counts as unreadable, before its samples
// are read.  `out` is null unless kLoaded.
WaveLoad LoadSharedWave(const std::string& file, int32_t rate,
                        std::shared_ptr<const SOUNDPCM>& out);

// The bytes of the converted copies held now.
uint64_t SoundBytesHeld();
// The files read and converted since the program started (tests).
uint64_t WaveConversions();
// Tests: `bytes` in place of kMaxSoundBytesHeld; 0 restores it.
void SetSoundBytesBoundForTest(uint64_t bytes);
