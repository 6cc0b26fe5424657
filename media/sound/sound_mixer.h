#pragma once
// The mixer: sound-effect voices and music streams summed into 16-bit
// stereo frames (left, right) at the output rate.
//
// The audio thread calls Mix; everything else that touches a voice or a
// stream does so with the audio lock held (`cSoundMixer::Lock`, recursive,
// so that a stream's own callbacks inside Mix may take it again).  Mix
// allocates nothing and reads no file; only a stream may decode from its
// file while it renders.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// A sound's samples: 16-bit frames of one channel (played in the centre:
// the same on both sides) or two (left, right), at the output rate.  A
// buffer and its duplicates share one.
struct SOUNDPCM {
  int32_t nChannels = 1;
  std::vector<int16_t> vSamples;  // interleaved

  uint32_t Frames() const {
    return nChannels > 0 ? static_cast<uint32_t>(vSamples.size() / static_cast<size_t>(nChannels))
                         : 0;
  }
  bool operator==(const SOUNDPCM& o) const = default;
};

// Volumes are hundredths of a decibel, -10000 (silent) to 0 (full).
constexpr int32_t kVolumeMin = -10000;
constexpr int32_t kVolumeMax = 0;
constexpr int32_t kUnityGain = 65536;
// A volume as a 16.16 gain: 65536 x 10^(volume / 2000), rounded; -10000
// and below are silent (0), 0 and above are 65536.
int32_t VolumeToGain(int32_t volume);

// One voice.  Its fields belong to the mixer while it is attached: change
// them only with the audio lock held.
struct SOUNDVOICE {
  std::shared_ptr<const SOUNDPCM> lpPcm;
  uint32_t nPosition = 0;  // the next frame to play
  bool bPlaying = false;
  bool bLooping = false;
  int32_t nGain = kUnityGain;
};

// A source that renders itself: music.
class cSoundStream {
 public:
  virtual ~cSoundStream() = default;
  // Adds `frames` stereo frames to `acc` (interleaved, 16-bit scale);
  // called inside Mix with the lock held.
  virtual void Render(int32_t* acc, int32_t frames) = 0;
};

class cSoundMixer {
 public:
  static constexpr int32_t kChunk = 1024;  // frames mixed at a time

  explicit cSoundMixer(int32_t rate);

  int32_t Rate() const { return m_nRate; }
  // Sounds made afterwards are converted to the new rate; the ones made
  // before keep theirs.
  void SetRate(int32_t rate) { m_nRate = rate; }
  std::recursive_mutex& Lock() { return m_Lock; }

  void AttachVoice(SOUNDVOICE* voice);
  void DetachVoice(SOUNDVOICE* voice);
  void AttachStream(cSoundStream* stream);
  void DetachStream(cSoundStream* stream);

  // Mixes `frames` stereo frames into `out` (2 x frames samples): every
  // playing voice at its gain, looping voices from their start again, the
  // others stopping at their end; then every stream; the sums clipped to
  // 16 bits.
  void Mix(int16_t* out, int32_t frames);

  // Frames mixed so far; inside a stream's Render, the first frame of the
  // piece being rendered.
  uint64_t Clock() const { return m_nClock; }
  int32_t VoiceCount();
  int32_t PlayingVoiceCount();

 private:
  static void MixVoice(SOUNDVOICE& v, int32_t* acc, int32_t frames);

  std::recursive_mutex m_Lock;
  int32_t m_nRate;
  uint64_t m_nClock = 0;
  std::vector<SOUNDVOICE*> m_Voices;
  std::vector<cSoundStream*> m_Streams;
  std::vector<int32_t> m_Acc;
};
