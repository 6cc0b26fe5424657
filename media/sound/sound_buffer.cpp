#include "media/sound/sound_buffer.h"

#include <algorithm>

using AudioLock = std::lock_guard<std::recursive_mutex>;

cSoundBuffer::cSoundBuffer(cSoundMixer& mixer, std::shared_ptr<const SOUNDPCM> pcm)
    : m_Mixer(mixer) {
  m_Voice.lpPcm = std::move(pcm);
  m_Mixer.AttachVoice(&m_Voice);
}

cSoundBuffer::~cSoundBuffer() { m_Mixer.DetachVoice(&m_Voice); }

std::unique_ptr<cSoundBuffer> cSoundBuffer::Duplicate() const {
  return std::make_unique<cSoundBuffer>(m_Mixer, m_Voice.lpPcm);
}

void cSoundBuffer::Play(uint32_t flags) {
  AudioLock lock(m_Mixer.Lock());
  m_Voice.bLooping = (flags & DSBPLAY_LOOPING) != 0;
  m_Voice.bPlaying = Length() != 0;
}

void cSoundBuffer::Stop() {
  AudioLock lock(m_Mixer.Lock());
  m_Voice.bPlaying = false;
}

void cSoundBuffer::SetCurrentPosition(uint32_t frame) {
  AudioLock lock(m_Mixer.Lock());
  m_Voice.nPosition = std::min(frame, Length());
}

uint32_t cSoundBuffer::GetCurrentPosition() const {
  AudioLock lock(m_Mixer.Lock());
  return m_Voice.nPosition;
}

bool cSoundBuffer::IsPlaying() const {
  AudioLock lock(m_Mixer.Lock());
  return m_Voice.bPlaying;
}

void cSoundBuffer::SetVolume(int32_t volume) {
  volume = std::clamp(volume, kVolumeMin, kVolumeMax);
  const int32_t gain = VolumeToGain(volume);
  AudioLock lock(m_Mixer.Lock());
  m_nVolume = volume;
  m_Voice.nGain = gain;
}

uint32_t cSoundBuffer::Length() const {
  return m_Voice.lpPcm != nullptr ? m_Voice.lpPcm->Frames() : 0;
}
