#pragma once
// A sound buffer: one voice of the mixer over shared samples.  It offers
// what the sound effects ask of a buffer: play once or looping, stop, set
// the play position, and a volume in hundredths of a decibel.  A duplicate
// shares the samples and has its own position, state and volume.
#include <cstdint>
#include <memory>

#include "media/sound/sound_mixer.h"

constexpr uint32_t DSBPLAY_LOOPING = 1;

class cSoundBuffer {
 public:
  // A stopped buffer at position 0 and full volume, attached to `mixer`.
  cSoundBuffer(cSoundMixer& mixer, std::shared_ptr<const SOUNDPCM> pcm);
  ~cSoundBuffer();
  cSoundBuffer(const cSoundBuffer&) = delete;
  cSoundBuffer& operator=(const cSoundBuffer&) = delete;

  // A new buffer over the same samples (stopped, position 0, full volume).
  std::unique_ptr<cSoundBuffer> Duplicate() const;

  // Starts from the current position; flag DSBPLAY_LOOPING loops.
  void Play(uint32_t flags);
  void Stop();
  // A frame; a position past the end is taken as the end.
  void SetCurrentPosition(uint32_t frame);
  uint32_t GetCurrentPosition() const;
  bool IsPlaying() const;
  // Sets the volume, clamped to -10000..0.
  void SetVolume(int32_t volume);
  int32_t GetVolume() const { return m_nVolume; }

  uint32_t Length() const;  // in frames
  const std::shared_ptr<const SOUNDPCM>& Samples() const { return m_Voice.lpPcm; }

 private:
  cSoundMixer& m_Mixer;
  SOUNDVOICE m_Voice;
  int32_t m_nVolume = 0;
};
