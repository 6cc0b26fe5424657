#pragma once
// Our Ogg Vorbis player: a player object of the Ogg side of the music,
// rendered as one of the mixer's streams.  The file is decoded while it
// plays (on the audio thread), mixed down to mono and brought to the
// output rate.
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

  void Render(int32_t* acc, int32_t count) override;
  bool Playing();

 private:
  ~cVoxPlayer() override;
  bool Decode();
  void ReportDecodeError();

  std::unique_ptr<hostogg::Decoder> m_Decoder;
  std::string m_strPath;
  std::vector<int16_t> m_Decoded;  // interleaved, as decoded
  std::vector<int16_t> m_Mono;
  int32_t m_nMonoPos = 0;
  int32_t m_nMonoCount = 0;
  std::vector<int16_t> m_Out;
  cLinearResampler m_Resampler;
  int32_t m_nLoop = 0;
  int32_t m_nLoopsLeft = 0;
  bool m_bPlaying = false;
  bool m_bPassHasSound = false;  // the current pass has given samples
  bool m_bDecodeError = false;   // seen on the audio thread, reported later
};
