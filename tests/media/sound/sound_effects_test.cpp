// Sound effects: voices played round robin, volumes, the cursor sound, and
// the program's sound table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "media/sound/sound.h"
#include "media/sound/sound_table.h"
#include "media/sound/wave_cache.h"
#include "platform/cp932_literal.h"
#include "tests/media/sound/sound_fixture.h"
#include "tests/media/sound/wav_builder.h"

namespace {

class SoundEffects : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    ASSERT_TRUE(DS_Init(g_hMainWindow, 22050, 8, 1));
  }
  void TearDown() override {
    SetSoundBytesBoundForTest(0);
    SoundFixture::TearDown();
  }
  // One entry of `voices` voices over `samples`.
  void LoadOne(const std::vector<int16_t>& samples, int32_t voices, int32_t volume = 0,
               int32_t override = 0) {
    Write("fx.wav", MonoWav16(samples));
    entries_.resize(1);
    params_.assign(1, SOUNDPARAM{"fx.wav", voices, volume});
    ASSERT_EQ(DSLoadSounds(entries_, params_, override), 1);
  }
  std::vector<uint32_t> Positions() const {
    std::vector<uint32_t> out;
    for (const auto& v : entries_[0].vVoices) out.push_back(v->GetCurrentPosition());
    return out;
  }

  std::vector<SOUNDENTRY> entries_;
  std::vector<SOUNDPARAM> params_;
};

TEST_F(SoundEffects, ThreeVoicesPlayedFourTimesRestartTheFirstOnTheFourth) {
  LoadOne(Flat(1000, 100), 3);
  SOUNDENTRY& e = entries_[0];
  ASSERT_EQ(e.nVoices, 3);
  EXPECT_EQ(e.strName, "fx.wav");
  for (int32_t play = 0; play < 3; ++play) {
    EXPECT_EQ(e.nNext, play);
    DSPlay(e, 0);
    Mix(10);
  }
  EXPECT_EQ(Positions(), (std::vector<uint32_t>{30, 20, 10}));
  EXPECT_EQ(e.nNext, 0);
  DSPlay(e, 0);  // voice 0 again, from its start, though it still sounds
  EXPECT_EQ(e.nNext, 1);
  EXPECT_EQ(Positions(), (std::vector<uint32_t>{0, 20, 10}));
  const std::vector<int16_t> out = Mix(5);
  EXPECT_EQ(out, std::vector<int16_t>(5, 300));  // three voices overlap
}

TEST_F(SoundEffects, AVoicePlayedLoopingKeepsSoundingPastItsEnd) {
  LoadOne(Flat(100, 50), 1);
  DSPlay(entries_[0], DSBPLAY_LOOPING);
  const std::vector<int16_t> out = Mix(350);
  EXPECT_EQ(out, std::vector<int16_t>(350, 50));
  DSPlay(entries_[0], 0);  // once, from the start
  std::vector<int16_t> once(150, 0);
  std::fill(once.begin(), once.begin() + 100, 50);
  EXPECT_EQ(Mix(150), once);
  EXPECT_FALSE(entries_[0].vVoices[0]->IsPlaying());
}

TEST_F(SoundEffects, VolumesAreClampedAndRelativeChangesAdd) {
  LoadOne(Flat(10, 1000), 2);
  SOUNDENTRY& e = entries_[0];
  const struct {
    int32_t start, value, relative, result;
  } table[] = {
      {0, -12000, 0, -10000}, {-200, 500, 1, 0},       {-200, -300, 1, -500},
      {-9000, -2000, 1, -10000}, {-500, 100, 0, 0}, {-300, 0, 1, -300},
  };
  for (const auto& row : table) {
    DSSetVolume(e, 1, row.start, 0);
    EXPECT_EQ(DSSetVolume(e, 1, row.value, row.relative), row.result)
        << row.start << " " << row.value << " " << row.relative;
    EXPECT_EQ(DSGetVolume(e, 1), row.result);
  }
  EXPECT_EQ(DSSetVolume(e, 2, -100, 0), 0);  // no voice 2
  EXPECT_EQ(DSSetVolume(e, -1, -100, 0), 0);
  EXPECT_EQ(DSGetVolume(e, 5), 0);
  DSSetVolume(e, 0, -600, 0);
  DSPlay(e, 0);
  EXPECT_EQ(Mix(1), (std::vector<int16_t>{501}));  // 1000 x 10^(-600/2000)
}

TEST_F(SoundEffects, TheLoadVolumeIsTheOverrideWhenGivenElseTheDescriptors) {
  LoadOne(Flat(10, 1000), 2, -500, 0);
  EXPECT_EQ(DSGetVolume(entries_[0], 0), -500);
  EXPECT_EQ(DSGetVolume(entries_[0], 1), -500);
  DSReleaseSound(entries_[0]);
  ASSERT_EQ(DSLoadSounds(entries_, params_, -2000), 1);
  EXPECT_EQ(DSGetVolume(entries_[0], 1), -2000);
  // A later load takes only the entries without voices.
  const cSoundBuffer* before = entries_[0].vVoices[0].get();
  Write("more.wav", MonoWav16(Flat(4, 1)));
  entries_.resize(2);
  params_.push_back(SOUNDPARAM{"more.wav", 1, 0});
  ASSERT_EQ(DSLoadSounds(entries_, params_, 0), 1);
  EXPECT_EQ(entries_[0].vVoices[0].get(), before);
  EXPECT_EQ(entries_[1].nVoices, 1);
  EXPECT_EQ(DSGetVolume(entries_[1], 0), 0);
}

TEST_F(SoundEffects, AFailedEffectPlaysNothingAndIsTriedAgainByTheNextLoad) {
  entries_.resize(3);
  params_ = {SOUNDPARAM{"missing.wav", 1, 0}, SOUNDPARAM{"zero.wav", 0, 0},
             SOUNDPARAM{"many.wav", 65, 0}};
  Write("zero.wav", MonoWav16({1}));
  Write("many.wav", MonoWav16({1}));
  ASSERT_EQ(DSLoadSounds(entries_, params_, 0), 1);
  for (SOUNDENTRY& e : entries_) {
    EXPECT_EQ(e.nVoices, 0);
    EXPECT_TRUE(e.vVoices.empty());
    DSPlay(e, 0);
    EXPECT_EQ(e.nNext, 0);
  }
  EXPECT_EQ(Mix(4), std::vector<int16_t>(4, 0));
  ASSERT_EQ(DSLoadSounds(entries_, params_, 0), 1);
  const std::string report = Report();
  EXPECT_EQ(Count(report, "missing.wav の読み込みに失敗しました！"_sj), 2);
  EXPECT_EQ(Count(report, "zero.wavのメモリ確保失敗！"_sj), 2);
  EXPECT_EQ(Count(report, "many.wavのメモリ確保失敗！"_sj), 2);
}

TEST_F(SoundEffects, TheCursorSoundPlaysOncePerMovingAxis) {
  LoadOne(Flat(10, 1), 16);
  const struct {
    uint16_t direction;
    int32_t axes;
    int32_t plays;
  } table[] = {
      {1, 1, 1}, {2, 1, 1}, {4, 1, 0}, {4, 2, 1}, {8, 2, 1},  {1, 2, 0},  {5, 3, 2},
      {10, 3, 2}, {12, 3, 1}, {3, 3, 1}, {0, 3, 0}, {15, 1, 1}, {15, 0, 0}, {6, 2, 1},
  };
  for (const auto& row : table) {
    SOUNDENTRY& e = entries_[0];
    const int32_t before = e.nNext;
    DSPlayCursor(row.direction, row.axes, 0);
    EXPECT_EQ((e.nNext - before + 16) % 16, row.plays) << row.direction << " " << row.axes;
  }
}

TEST_F(SoundEffects, BeforeDS_InitEveryCallDoesNothingAndSucceeds) {
  DSRelease();
  EXPECT_EQ(g_DSound.lpDS, nullptr);
  Write("fx.wav", MonoWav16({1, 2}));
  entries_.resize(1);
  params_.assign(1, SOUNDPARAM{"fx.wav", 1, 0});
  EXPECT_EQ(DSLoadSounds(entries_, params_, 0), 1);
  EXPECT_EQ(entries_[0].nVoices, 0);
  EXPECT_TRUE(DSCreateSound(entries_[0], "fx.wav", 1, 0));
  DSPlay(entries_[0], 0);
  DSPlayCursor(1, 1, 0);
  EXPECT_EQ(Report(), "");
  EXPECT_EQ(SoundOutputHolders(), 0);
}

TEST_F(SoundEffects, EffectsNamingOneFileShareItsSamplesAndKeepTheirOwnVoices) {
  Write("fx.wav", MonoWav16(Flat(1000, 100)));
  Write("other.wav", MonoWav16(Flat(10, 7)));
  const uint64_t conversions = WaveConversions();
  entries_.resize(41);
  params_.assign(40, SOUNDPARAM{"fx.wav", 2, 0});
  // Every spelling of the file is the one file.
  const char* spellings[] = {"fx.wav", "FX.WAV", ".\\fx.wav", "Fx.Wav"};
  for (size_t i = 0; i < 40; ++i) params_[i].strFile = spellings[i % std::size(spellings)];
  params_[3].nVolume = -600;
  params_.push_back(SOUNDPARAM{"other.wav", 1, 0});
  ASSERT_EQ(DSLoadSounds(entries_, params_, 0), 1);
  EXPECT_EQ(WaveConversions() - conversions, 2u);
  EXPECT_EQ(SoundBytesHeld(), 2020u);
  const SOUNDPCM* shared = entries_[0].vVoices[0]->Samples().get();
  for (size_t i = 0; i < 40; ++i) {
    ASSERT_EQ(entries_[i].nVoices, 2) << i;
    EXPECT_EQ(entries_[i].vVoices[0]->Samples().get(), shared) << i;
    EXPECT_EQ(entries_[i].vVoices[1]->Samples().get(), shared) << i;
  }
  EXPECT_NE(entries_[40].vVoices[0]->Samples().get(), shared);
  // Each entry keeps its own volumes, its own next voice and its own
  // voices' positions.
  EXPECT_EQ(DSGetVolume(entries_[3], 1), -600);
  EXPECT_EQ(DSGetVolume(entries_[4], 1), 0);
  DSPlay(entries_[5], 0);
  Mix(10);
  EXPECT_EQ(entries_[5].nNext, 1);
  EXPECT_EQ(entries_[6].nNext, 0);
  EXPECT_EQ(entries_[5].vVoices[0]->GetCurrentPosition(), 10u);
  EXPECT_EQ(entries_[6].vVoices[0]->GetCurrentPosition(), 0u);
  DSPlay(entries_[6], 0);
  EXPECT_EQ(Mix(1), (std::vector<int16_t>{200}));  // the two entries sound together
  // The samples stay while an entry holds them; released by the last, they
  // no longer count, and a later load reads the file again.
  for (size_t i = 0; i < 39; ++i) DSReleaseSound(entries_[i]);
  EXPECT_EQ(SoundBytesHeld(), 2020u);
  DSReleaseSound(entries_[39]);
  EXPECT_EQ(SoundBytesHeld(), 20u);
  ASSERT_EQ(DSLoadSounds(entries_, params_, 0), 1);
  EXPECT_EQ(WaveConversions() - conversions, 3u);
  EXPECT_EQ(SoundBytesHeld(), 2020u);
  EXPECT_EQ(Count(Report(), "の読み込みに失敗しました！"_sj), 0);
}

TEST_F(SoundEffects, TheEffectsTogetherHoldNoMoreThanTheirBound) {
  // Bytes as converted to the mixer's 44,100 samples a second: a file at
  // half that rate counts twice its frames.
  Write("a.wav", MonoWav16(Flat(1000, 1)));          // 2000 bytes
  Write("half.wav", MonoWav16(Flat(500, 1), 22050));  // 2000 bytes
  Write("big.wav", MonoWav16(Flat(1000, 1)));        // 2000 bytes: no room left
  Write("small.wav", MonoWav16(Flat(500, 1)));       // 1000 bytes: fills the bound
  SetSoundBytesBoundForTest(5000);
  const char* files[] = {"a.wav", "half.wav", "a.wav", "big.wav", "small.wav", "big.wav"};
  const int32_t voices[] = {1, 1, 1, 0, 1, 0};
  entries_.resize(std::size(files));
  for (const char* file : files) params_.push_back(SOUNDPARAM{file, 3, 0});
  ASSERT_EQ(DSLoadSounds(entries_, params_, 0), 1);
  for (size_t i = 0; i < std::size(files); ++i)
    EXPECT_EQ(entries_[i].nVoices, 3 * voices[i]) << files[i];
  EXPECT_EQ(SoundBytesHeld(), 5000u);
  EXPECT_EQ(Count(Report(), "big.wav の読み込みに失敗しました！"_sj), 2);
  // What the released effects held is room again.
  DSReleaseSound(entries_[0]);
  DSReleaseSound(entries_[2]);
  EXPECT_EQ(SoundBytesHeld(), 3000u);
  EXPECT_TRUE(DSCreateSound(entries_[3], "big.wav", 3, 0));
  EXPECT_EQ(SoundBytesHeld(), 5000u);
}

using SoundTable = SoundFixture;

TEST_F(SoundTable, BuiltInSoundsComeFirstThenTheDatabaseFromEntryOne) {
  std::vector<std::string> builtIn;
  for (int i = 0; i < 17; ++i) builtIn.push_back("s" + std::to_string(i) + ".wav");
  const struct {
    const char* name;
    std::vector<std::string> builtIn;
    std::vector<std::string> database;
    std::vector<std::string> files;  // by place
  } table[] = {
      {"two database sounds", builtIn, {"none.wav", "d1.wav", "d2.wav"}, {"d1.wav", "d2.wav"}},
      {"only the none entry", builtIn, {"none.wav"}, {}},
      {"an empty database", builtIn, {}, {}},
      {"three built-in names", {"a", "b", "c"}, {"", "d1"}, {"d1"}},
  };
  for (const auto& row : table) {
    std::vector<SOUNDENTRY> entries(3);
    std::vector<SOUNDPARAM> params;
    BuildSoundTable(row.builtIn, row.database, entries, params);
    const size_t places = 17 + row.files.size();
    ASSERT_EQ(entries.size(), places) << row.name;
    ASSERT_EQ(params.size(), places) << row.name;
    for (size_t i = 0; i < places; ++i) {
      const std::string want = i < 17 ? (i < row.builtIn.size() ? row.builtIn[i] : "")
                                      : row.files[i - 17];
      EXPECT_EQ(params[i].strFile, want) << row.name << " " << i;
      EXPECT_EQ(params[i].nVoices, 1);
      EXPECT_EQ(params[i].nVolume, 0);
      EXPECT_EQ(entries[i].nVoices, 0);
    }
  }
}

TEST_F(SoundTable, VolumeStepsMapToTheOptionTable) {
  const int32_t expected[] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};
  for (int32_t step = 0; step <= 10; ++step) EXPECT_EQ(SeVolumeOf(step), expected[step]) << step;
  for (int32_t step : {-1, 11, 1000, INT32_MIN}) EXPECT_EQ(SeVolumeOf(step), -150) << step;
}

TEST_F(SoundTable, LoadingPlaysDatabaseSoundIAtPlaceSixteenPlusI) {
  ASSERT_TRUE(DS_Init(g_hMainWindow, 22050, 8, 1));
  Write("sys.wav", MonoWav16(Flat(8, 10)));
  Write("user.wav", MonoWav16(Flat(8, 1000)));
  std::vector<std::string> builtIn(17);
  builtIn[1] = "sys.wav";
  ASSERT_EQ(LoadSoundTable(builtIn, {"", "user.wav"}, 5), 1);
  ASSERT_EQ(g_SoundEntries.size(), 18u);
  EXPECT_EQ(g_SoundEntries[1].nVoices, 1);
  EXPECT_EQ(g_SoundEntries[17].nVoices, 1);
  EXPECT_EQ(g_SoundEntries[0].nVoices, 0);  // an empty name loads nothing
  EXPECT_EQ(DSGetVolume(g_SoundEntries[17], 0), -500);
  SetSoundTableVolume(g_SoundEntries, 0);
  EXPECT_EQ(DSGetVolume(g_SoundEntries[1], 0), 0);
  PlaySoundTableEntry(16 + 1);
  EXPECT_EQ(Mix(2), (std::vector<int16_t>{1000, 1000}));
  Mix(6);  // to its end
  // A request outside the table: the checked-access line, a close request,
  // and entry 0 instead (which has no voices here).
  WindowContext().queue.clear();
  PlaySoundTableEntry(18);
  EXPECT_EQ(Count(Report(), "err V[18] ( 18 , 284 )"), 1);
  ASSERT_FALSE(WindowContext().queue.empty());
  EXPECT_EQ(WindowContext().queue.back().message, WM_CLOSE);
  EXPECT_EQ(Mix(2), (std::vector<int16_t>{0, 0}));
  // Release through the table the sound layer was given.
  DSRelease();
  EXPECT_EQ(g_SoundEntries[17].nVoices, 0);
  EXPECT_EQ(SoundMixer().VoiceCount(), 0);
}

}  // namespace
