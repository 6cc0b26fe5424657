// Our Ogg Vorbis player, on files encoded here by libvorbisenc.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "media/sound/bgm.h"
#include "media/sound/bgm_ogg_player.h"
#include "platform/cp932_literal.h"
#include "platform/ogg_writer.h"
#include "tests/media/sound/sound_fixture.h"

namespace {

constexpr int32_t kRate = 44100;  // the mixer's; the files are at 22050 Hz unless said

// `seconds` of a 440 Hz tone of amplitude 10000 on every channel.
std::string ToneOgg(double seconds, int32_t rate, int32_t channels) {
  const int64_t frames = static_cast<int64_t>(seconds * rate);
  std::vector<int16_t> pcm(static_cast<size_t>(frames * channels));
  for (int64_t i = 0; i < frames; ++i)
    for (int32_t c = 0; c < channels; ++c)
      pcm[static_cast<size_t>(i * channels + c)] =
          static_cast<int16_t>(10000.0 * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / rate));
  std::string out;
  EXPECT_TRUE(hostogg::EncodeVorbis(pcm.data(), frames, channels, rate, 0.4f, out));
  return out;
}

class OggPlayer : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    MakeDir("bgm");
    Write("bgm/tone.ogg", ToneOgg(0.5, 22050, 1));
  }
  void TearDown() override {
    if (player_ != nullptr) player_->Destroy();
    SoundFixture::TearDown();
  }
  IVoxPlayer* Player() {
    if (player_ == nullptr) player_ = CreateVox();
    return player_;
  }
  bool Playing() { return static_cast<cVoxPlayer*>(Player())->Playing(); }

  IVoxPlayer* player_ = nullptr;
};

TEST_F(OggPlayer, PlayedOnceItSoundsForItsLengthAndThenStaysSilent) {
  IVoxPlayer* p = Player();
  p->Reset();
  ASSERT_TRUE(p->Load("bgm\\TONE.ogg"));
  p->SetLoop(0);
  EXPECT_EQ(Peak(Mix(2000), 0, 2000), 0);  // loaded, not yet playing
  p->Play();
  const std::vector<int16_t> stereo = MixStereo(kRate);
  const std::vector<int16_t> out = Side(stereo, 0);
  EXPECT_GT(Rms(out, 2000, 20000), 5000.0);
  EXPECT_EQ(Side(stereo, 1), out);  // a mono file in the centre
  EXPECT_EQ(Peak(out, kRate / 2 + 200, kRate), 0);
  EXPECT_FALSE(Playing());
  EXPECT_EQ(Peak(Mix(5000), 0, 5000), 0);
  EXPECT_EQ(Report(), "");
}

TEST_F(OggPlayer, LoopCountsRepeatThePieceAndEndlessNeverEnds) {
  IVoxPlayer* p = Player();
  ASSERT_TRUE(p->Load("bgm\\tone.ogg"));
  p->SetLoop(1);  // twice in all
  p->Play();
  std::vector<int16_t> out = Mix(kRate * 3 / 2);
  EXPECT_GT(Rms(out, 24000, 42000), 5000.0);
  EXPECT_EQ(Peak(out, kRate + 200, kRate * 3 / 2), 0);

  p->Reset();
  ASSERT_TRUE(p->Load("bgm\\tone.ogg"));
  p->SetLoop(kVoxLoopEndless);
  p->Play();
  out = Mix(kRate * 4);
  for (size_t second = 0; second < 4; ++second)
    EXPECT_GT(Rms(out, second * kRate + 2000, second * kRate + 20000), 5000.0) << second;
  EXPECT_TRUE(Playing());
  p->Stop();
  EXPECT_EQ(Peak(Mix(1000), 0, 1000), 0);
  p->Play();  // on from where it stopped
  EXPECT_GT(Peak(Mix(1000), 0, 1000), 5000);
}

TEST_F(OggPlayer, FilesAtOtherRatesAreConvertedAndKeepTheirLevelOnBothSides) {
  const struct {
    int32_t channels, rate;
  } table[] = {{1, 48000}, {2, 44100}, {2, 48000}, {1, 32000}, {2, 22050}};
  for (const auto& row : table) {
    const std::string what = std::to_string(row.channels) + " ch " + std::to_string(row.rate);
    Write("bgm/multi.ogg", ToneOgg(0.5, row.rate, row.channels));
    IVoxPlayer* p = Player();
    ASSERT_TRUE(p->Load("bgm\\multi.ogg")) << what;
    p->SetLoop(0);
    p->Play();
    const std::vector<int16_t> stereo = MixStereo(kRate);
    for (int32_t side : {0, 1}) {
      const std::vector<int16_t> out = Side(stereo, side);
      EXPECT_GT(Rms(out, 2000, 20000), 5000.0) << what << " side " << side;
      EXPECT_NEAR(ToneAmplitude(out, 2000, 16384, 440.0, kRate), 10000.0, 300.0) << what;
      EXPECT_EQ(Peak(out, kRate / 2 + 200, kRate), 0) << what;
    }
  }
}

TEST(OggFold, MoreChannelsFoldToTwoInVorbisOrder) {
  const struct {
    int32_t channels;
    std::vector<int16_t> frame;
    int16_t left, right;
  } table[] = {
      {1, {1000}, 1000, 1000},
      {2, {1000, -500}, 1000, -500},
      {3, {1707, 0, 0}, 1000, 0},               // L C R: the left alone
      {3, {0, 1707, 0}, 707, 707},              // the centre on both sides
      {4, {0, 0, 0, 1707}, 0, 707},             // FL FR RL RR: the right rear
      {6, {2414, 0, 0, 0, 0, 30000}, 1000, 0},  // the LFE is left out
      {8, {0, 0, 0, 0, 0, 0, 3121, 0}, 0, 707},
      {9, {9, 9, 9, 9, 9, 9, 9, 9, 9}, 9, 9},   // no known layout: the mean
  };
  for (const auto& row : table) {
    int16_t out[2] = {};
    FoldToStereo(row.frame.data(), row.channels, 1, out);
    EXPECT_NEAR(out[0], row.left, 1) << row.channels;
    EXPECT_NEAR(out[1], row.right, 1) << row.channels;
  }
}

TEST_F(OggPlayer, FilesThatAreNoOggVorbisStreamAreRefused) {
  const std::string longer = ToneOgg(10.0, 22050, 1);
  Write("bgm/junk.ogg", "OggS" + std::string(300, '\x5A'));
  Write("bgm/empty.ogg", "");
  Write("bgm/wave.ogg", std::string("RIFF\x04\x00\x00\x00WAVE", 12));
  IVoxPlayer* p = Player();
  for (const char* name : {"bgm\\junk.ogg", "bgm\\empty.ogg", "bgm\\wave.ogg"}) {
    EXPECT_FALSE(p->Load(name)) << name;
    EXPECT_EQ(Count(Report(), std::string("Ogg ") + name + " : "), 1) << name;
  }
  EXPECT_FALSE(p->Load("bgm\\missing.ogg"));
  EXPECT_FALSE(p->Load("bgm"));
  EXPECT_EQ(Count(Report(), "missing"), 0);
  p->Play();  // nothing loaded: nothing plays
  EXPECT_FALSE(Playing());

  // A file cut short (here after its second page of sound, 7.3 s) plays
  // what it holds and ends.
  Write("bgm/cut.ogg", longer.substr(0, longer.size() * 8 / 10));
  ASSERT_TRUE(p->Load("bgm\\cut.ogg"));
  p->SetLoop(0);
  p->Play();
  const std::vector<int16_t> out = Mix(kRate * 10);
  EXPECT_GT(Rms(out, 1000, kRate * 7), 5000.0);
  EXPECT_EQ(Peak(out, kRate * 8, kRate * 10), 0);
  EXPECT_FALSE(Playing());
}

TEST_F(OggPlayer, TheMusicPlayerPlaysAnOggTrackOnceWithLoopZero) {
  ASSERT_EQ(g_BgmPlayer.Init(1, &g_BgmOggPaths, &g_BgmMidiPaths, kDefaultBgmTracks), 1);
  g_BgmPlayer.SetTrack(4, "bgm\\tone.ogg");
  ASSERT_EQ(g_BgmPlayer.Play(0, 4, 0, 0, 1), 1);
  const std::vector<int16_t> out = Mix(kRate);
  EXPECT_GT(Rms(out, 2000, 20000), 5000.0);
  EXPECT_EQ(Peak(out, kRate / 2 + 200, kRate), 0);
  // The title's Ogg file is missing (no line) and so is its MIDI file.
  EXPECT_EQ(g_BgmPlayer.Play(0, 0, 1, 0, 1), 0);
  EXPECT_EQ(Report(), "Midi bgm\\Title.mid Create ファイルが開けません\r\n"_sj);
}

}  // namespace
