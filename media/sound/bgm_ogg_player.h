#pragma once
// Our Ogg Vorbis player: a player object of the Ogg side of the music,
// rendered as one of the mixer's streams.  The file is decoded while it
// plays (on the audio thread) and played in stereo: a mono file in the
// centre, a stereo file as it is, a file of more channels folded down to
// two; a file at another rate than the mixer's goes through the
// band-limited resampler.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/sound/bgm_vox.h"
#include "media/sound/sound_mixer.h"
#include "media/sound/sound_resample.h"

namespace hostogg {
class Decoder;
}

// Folds `frames` interleaved frames of `channels` channels (in Vorbis
// order) into stereo frames.
void FoldToStereo(const int16_t* in, int32_t channels, int32_t frames, int16_t* out);

class cVoxPlayer : public IVoxPlayer, public cSoundStream {
 public:
  cVoxPlayer();

  // Opens the file and stands at its start, stopped.  A file that is
  // there but is no Ogg Vorbis stream is named in the report; a missing
  // file is not (the music player tries MIDI next).
  bool Load(const std::string& path) override;
  void Play() override;
  void Stop() override;
  // Stops and closes the file.
  void Reset() override;
  void SetLoop(int32_t count) override;
  void Destroy() override;

  void Render(int32_t* acc, int32_t frames) override;
  bool Playing();

 private:
  ~cVoxPlayer() override;
  bool Decode();
  void ReportDecodeError();

  std::unique_ptr<hostogg::Decoder> m_Decoder;
  std::string m_strPath;
  std::vector<int16_t> m_Decoded;  // interleaved, as decoded
  std::vector<int16_t> m_Stereo;   // the decoded frames in stereo
  int32_t m_nStereoPos = 0;
  int32_t m_nStereoCount = 0;
  std::vector<int16_t> m_Out;
  cSincResampler m_Resampler;
  int32_t m_nLoop = 0;
  int32_t m_nLoopsLeft = 0;
  bool m_bPlaying = false;
  bool m_bPassHasSound = false;  // the current pass has given frames
  bool m_bDraining = false;      // the end: silence lets the resampler finish
  bool m_bDecodeError = false;   // seen on the audio thread, reported later
};
