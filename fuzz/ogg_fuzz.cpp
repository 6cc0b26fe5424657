// Fuzz target: an Ogg Vorbis file as music.  The file is decoded through
// the platform's decoder (at most kMaxSamples samples, then again from the
// start), and played by the Ogg player once and looping, mixed for a while.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/fuzz_sound.h"
#include "media/sound/bgm_vox.h"
#include "platform/ogg_decoder.h"

namespace {

constexpr int64_t kMaxSamples = 1 << 18;

void Decode(hostogg::Decoder& decoder) {
  std::vector<int16_t> out(4096);
  int64_t samples = 0;
  while (samples < kMaxSamples) {
    int32_t channels = 0;
    int32_t rate = 0;
    const int32_t frames =
        decoder.Read(out.data(), static_cast<int32_t>(out.size()), channels, rate);
    if (frames <= 0) break;
    samples += static_cast<int64_t>(frames) * (channels > 0 ? channels : 1);
  }
}

void Play(int32_t loop) {
  IVoxPlayer* player = CreateVox();
  if (player == nullptr) return;
  player->Reset();
  if (player->Load("bgm\\music.ogg")) {
    player->SetLoop(loop);
    player->Play();
    fuzz::MixFrames(4096);
    player->Stop();
    player->Play();
    fuzz::MixFrames(1024);
  }
  player->Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  fuzz::BeginSound();
  fuzz::WriteGameFile("bgm/music.ogg", data, size);
  std::string error;
  if (std::unique_ptr<hostogg::Decoder> decoder =
          hostogg::Decoder::Open("bgm\\music.ogg", &error)) {
    volatile int64_t sink = decoder->Channels() + decoder->Rate() + decoder->TotalFrames();
    (void)sink;
    Decode(*decoder);
    if (decoder->Rewind()) Decode(*decoder);
  }
  Play(0);
  Play(2);
  Play(kVoxLoopEndless);
  fuzz::EndSound();
  return 0;
}
