// WAV files: the RIFF reader, its refusals, and the conversion to the
// mixer's samples.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "media/sound/sound_resample.h"
#include "media/sound/sound_wave.h"
#include "platform/cp932_literal.h"
#include "tests/media/sound/sound_fixture.h"
#include "tests/media/sound/wav_builder.h"

namespace {

constexpr const char* kNotRiff = "不正なファイルです。"_sj;
constexpr const char* kBadFormat = "対応していない形式か、不正なwavファイルです。"_sj;
constexpr const char* kNotPcm = "PCM形式以外の形式です。"_sj;

using WavLoad = SoundFixture;

TEST_F(WavLoad, ReadsPcmFilesAndKeepsTheirChannelsAtTheOutputRate) {
  const std::string fmt8 = WavChunk("fmt ", WavFmt(1, 1, 44100, 8));
  const std::string fmt16 = WavChunk("fmt ", WavFmt(1, 1, 44100, 16));
  const std::vector<int16_t> ramp = {0, 100, 200, 300, 400, 500, 600, 700};
  const struct {
    const char* name;
    std::string bytes;
    SOUNDPCM pcm;
  } table[] = {
      {"8-bit mono", WavFile(fmt8 + WavChunk("data", Pcm8({0, 128, 255, 64}))),
       {1, {-32768, 0, 32512, -16384}}},
      {"16-bit mono", MonoWav16({1000, -1000, 32767}), {1, {1000, -1000, 32767}}},
      {"16-bit stereo stays stereo",
       WavFile(WavChunk("fmt ", WavFmt(1, 2, 44100, 16)) +
               WavChunk("data", Pcm16({100, 300, -100, -301}))),
       {2, {100, 300, -100, -301}}},
      {"8-bit stereo stays stereo",
       WavFile(WavChunk("fmt ", WavFmt(1, 2, 44100, 8)) + WavChunk("data", Pcm8({138, 158}))),
       {2, {2560, 7680}}},
      {"18-byte fmt",
       WavFile(WavChunk("fmt ", WavFmt(1, 1, 44100, 16, true)) + WavChunk("data", Pcm16({7}))),
       {1, {7}}},
      {"odd chunks before and between are skipped with their pad byte",
       WavFile(WavChunk("LIST", "abc") + fmt16 + WavChunk("fact", "x") +
               WavChunk("data", Pcm16({9, 8}))),
       {1, {9, 8}}},
      {"22050 Hz goes through the resampler", MonoWav16(ramp, 22050),
       {1, ResampleAll(ramp, 1, 22050, 44100)}},
      {"48000 Hz stereo goes through the resampler", StereoWav16(ramp, 48000),
       {2, ResampleAll(ramp, 2, 48000, 44100)}},
      {"a partial last frame is dropped",
       WavFile(fmt16 + WavChunk("data", Pcm16({5, 6}) + "\x01")),
       {1, {5, 6}}},
      {"a RIFF size past the end of the file",
       ByteWriter().bytes("RIFF").u32(100000).bytes("WAVE").bytes(fmt16 + WavChunk("data", Pcm16({3}))).data(),
       {1, {3}}},
  };
  for (const auto& row : table) {
    Write("se.wav", row.bytes);
    WAVEDATA wave;
    ASSERT_TRUE(DSLoadWave("se.wav", wave)) << row.name;
    SOUNDPCM pcm;
    ASSERT_TRUE(WaveToPcm(wave, 44100, pcm)) << row.name;
    EXPECT_EQ(pcm, row.pcm) << row.name;
    DSFreeWave(wave);
    EXPECT_TRUE(wave.lpData.empty());
  }
  EXPECT_EQ(ResampleAll(ramp, 1, 22050, 44100).size(), 16u);
  EXPECT_EQ(ResampleAll(ramp, 2, 48000, 44100).size(), 8u);
  EXPECT_EQ(Report(), "");
}

TEST_F(WavLoad, RefusesDamagedAndForeignFilesWithTheirReportLine) {
  const std::string fmt16 = WavChunk("fmt ", WavFmt(1, 1, 22050, 16));
  const std::string data = WavChunk("data", Pcm16({1, 2}));
  const std::string fmt20 = WavFmt(1, 1, 22050, 16, true) + std::string(2, '\0');
  const struct {
    const char* name;
    std::string bytes;
    const char* line;  // nullptr: refused without a line
  } table[] = {
      {"empty file", "", kNotRiff},
      {"not RIFF", "RIFX" + WavFile(fmt16 + data).substr(4), kNotRiff},
      {"another form", ByteWriter().bytes("RIFF").u32(4).bytes("AVI ").data(), kNotRiff},
      {"20-byte fmt", WavFile(WavChunk("fmt ", fmt20) + data), kBadFormat},
      {"14-byte fmt", WavFile(WavChunk("fmt ", WavFmt(1, 1, 22050, 16).substr(0, 14)) + data), kBadFormat},
      {"fmt cut by the end of the file", WavFile(fmt16).substr(0, 12 + 8 + 10), kBadFormat},
      {"ADPCM (tag 0x11)", WavFile(WavChunk("fmt ", WavFmt(0x11, 1, 22050, 4, true)) + data), kNotPcm},
      {"no fmt", WavFile(data), nullptr},
      {"data before fmt", WavFile(data + fmt16), nullptr},
      {"no data", WavFile(fmt16), nullptr},
      {"data of size 0", WavFile(fmt16 + WavChunk("data", "")), nullptr},
      {"data cut short", WavFile(fmt16 + WavChunk("data", Pcm16({1, 2}), 100)), nullptr},
      {"data size far past the file", WavFile(fmt16 + WavChunk("data", Pcm16({1}), 0xFFFFFFF0)), nullptr},
  };
  for (const auto& row : table) {
    ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
    Write("se.wav", row.bytes);
    WAVEDATA wave;
    EXPECT_FALSE(DSLoadWave("se.wav", wave)) << row.name;
    EXPECT_TRUE(wave.lpData.empty()) << row.name;
    const std::string report = Report();
    if (row.line == nullptr) {
      EXPECT_EQ(report, "") << row.name;
    } else {
      EXPECT_EQ(Count(report, std::string("se.wav の読み込みに失敗しました…\r\n"_sj) + row.line), 1)
          << row.name;
    }
  }
  WAVEDATA wave;
  EXPECT_FALSE(DSLoadWave("missing.wav", wave));
  EXPECT_FALSE(DSLoadWave("", wave));
}

TEST_F(WavLoad, OnlyFormatsABufferTakesConvert) {
  const struct {
    const char* name;
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    uint16_t align;  // 0: the right one
    bool playable;
  } table[] = {
      {"16-bit mono", 1, 22050, 16, 0, true},   {"8-bit stereo", 2, 8000, 8, 0, true},
      {"24-bit", 1, 22050, 24, 0, false},       {"3 channels", 3, 22050, 16, 0, false},
      {"no channels", 0, 22050, 16, 0, false},  {"rate 99", 1, 99, 16, 0, false},
      {"rate 200001", 1, 200001, 16, 0, false}, {"a lying block align", 1, 22050, 16, 3, false},
  };
  for (const auto& row : table) {
    WAVEDATA wave;
    wave.wfx.wFormatTag = WAVE_FORMAT_PCM;
    wave.wfx.nChannels = row.channels;
    wave.wfx.nSamplesPerSec = row.rate;
    wave.wfx.wBitsPerSample = row.bits;
    wave.wfx.nBlockAlign = row.align != 0 ? row.align : static_cast<uint16_t>(row.channels * row.bits / 8);
    wave.lpData.assign(12, 0);
    wave.dwSize = 12;
    SOUNDPCM pcm;
    EXPECT_EQ(IsPlayableWaveFormat(wave.wfx), row.playable) << row.name;
    EXPECT_EQ(WaveToPcm(wave, 22050, pcm), row.playable) << row.name;
  }
}

TEST_F(WavLoad, ABufferIsMadeOnlyFromAReadableAndPlayableFile) {
  ASSERT_TRUE(DS_Init(g_hMainWindow, 22050, 8, 1));
  Write("good.wav", MonoWav16({1, 2, 3}));
  Write("deep.wav", WavFile(WavChunk("fmt ", WavFmt(1, 1, 22050, 24)) + WavChunk("data", "abcdef")));
  Write("bad.wav", "junk");
  std::unique_ptr<cSoundBuffer> buffer;
  ASSERT_TRUE(DSCreateBuffer(buffer, "good.wav"));
  EXPECT_EQ(*buffer->Samples(), (SOUNDPCM{1, {1, 2, 3}}));
  EXPECT_FALSE(buffer->IsPlaying());

  std::unique_ptr<cSoundBuffer> none;
  EXPECT_FALSE(DSCreateBuffer(none, "deep.wav"));
  EXPECT_FALSE(DSCreateBuffer(none, "bad.wav"));
  EXPECT_FALSE(DSCreateBuffer(none, "missing.wav"));
  EXPECT_EQ(none, nullptr);
  const std::string report = Report();
  EXPECT_EQ(Count(report, "deep.wav生成失敗！"_sj), 1);
  EXPECT_EQ(Count(report, "bad.wav の読み込みに失敗しました…\r\n不正なファイルです。"_sj), 1);
  EXPECT_EQ(Count(report, "bad.wav の読み込みに失敗しました！"_sj), 1);
  EXPECT_EQ(Count(report, "missing.wav の読み込みに失敗しました！"_sj), 1);
}

// The samples' bound at an output rate of 44,100: for each file rate the
// largest data chunk that fits, 8-bit mono and 16-bit stereo; one frame
// more does not.  At 22,050 and below the converted samples are the bound,
// above 44,100 the samples as read.
TEST_F(WavLoad, TheSamplesBoundHoldsAtEveryRate) {
  const struct {
    uint32_t rate;
    uint16_t channels;
    uint16_t bits;
    uint64_t largest;  // bytes
  } table[] = {
      {100, 1, 8, 76087},           {100, 2, 16, 152172},
      {1000, 1, 8, 760871},         {1000, 2, 16, 1521740},
      {8000, 1, 8, 6086971},        {8000, 2, 16, 12173940},
      {22050, 1, 8, 16777216},      {22050, 2, 16, 33554432},
      {44100, 1, 8, 33554432},      {44100, 2, 16, 67108864},
      {96000, 1, 8, 33554432},      {96000, 2, 16, 67108864},
      {200000, 1, 8, 33554432},     {200000, 2, 16, 67108864},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(testing::Message() << row.rate << " Hz, " << row.channels << " x " << row.bits);
    WAVEFORMATEX wfx;
    wfx.wFormatTag = WAVE_FORMAT_PCM;
    wfx.nChannels = row.channels;
    wfx.nSamplesPerSec = row.rate;
    wfx.wBitsPerSample = row.bits;
    wfx.nBlockAlign = static_cast<uint16_t>(row.channels * row.bits / 8);
    EXPECT_TRUE(WaveFitsBound(wfx, row.largest, 44100));
    EXPECT_FALSE(WaveFitsBound(wfx, row.largest + wfx.nBlockAlign, 44100));
    // A partial frame more is no frame more.
    EXPECT_EQ(WaveFitsBound(wfx, row.largest + wfx.nBlockAlign - 1, 44100), true);
  }
  WAVEFORMATEX deep;
  deep.wFormatTag = WAVE_FORMAT_PCM;
  deep.nChannels = 1;
  deep.nSamplesPerSec = 22050;
  deep.wBitsPerSample = 24;
  deep.nBlockAlign = 3;
  EXPECT_FALSE(WaveFitsBound(deep, 3, 44100));
}

// Every rate the player takes, from 100 to 200,000 samples a second: a
// second of sound becomes a buffer; a file one frame beyond the bound at
// the output rate, the 2 MB file at 100 Hz that would swell to 1.7 GB, and
// a data chunk of 1 GiB are refused before their samples are read, with
// the line every unreadable wave gets, and the effect stays silent.
TEST_F(WavLoad, ASoundBeyondTheBoundIsRefusedWithItsLine) {
  ASSERT_TRUE(DS_Init(g_hMainWindow, 22050, 8, 1));
  const auto head = [](uint32_t rate, uint16_t channels, uint16_t bits, uint32_t bytes) {
    return ByteWriter()
        .bytes("RIFF")
        .u32(4 + 24 + 8 + bytes)
        .bytes("WAVE")
        .bytes(WavChunk("fmt ", WavFmt(1, channels, rate, bits)))
        .bytes("data")
        .u32(bytes)
        .data();
  };
  const struct {
    const char* name;
    uint32_t rate;
    uint16_t channels;
    uint16_t bits;
    uint64_t bytes;
    bool made;
  } table[] = {
      {"100.wav", 100, 1, 8, 100, true},
      {"1000.wav", 1000, 2, 16, 4000, true},
      {"8000.wav", 8000, 1, 16, 16000, true},
      {"22050.wav", 22050, 2, 8, 44100, true},
      {"44100.wav", 44100, 1, 8, 44100, true},
      {"96000.wav", 96000, 2, 16, 384000, true},
      {"200000.wav", 200000, 1, 16, 400000, true},
      {"100-over.wav", 100, 1, 8, 76088, false},
      {"1000-over.wav", 1000, 2, 16, 1521744, false},
      {"8000-over.wav", 8000, 1, 8, 6086972, false},
      {"22050-over.wav", 22050, 2, 16, 33554436, false},
      {"44100-over.wav", 44100, 1, 16, 67108866, false},
      {"96000-over.wav", 96000, 2, 8, 33554434, false},
      {"200000-over.wav", 200000, 2, 16, 67108868, false},
      {"2MB-at-100.wav", 100, 1, 8, 2u << 20, false},
      {"1GiB.wav", 44100, 2, 16, 1u << 30, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    const std::string h = head(row.rate, row.channels, row.bits, static_cast<uint32_t>(row.bytes));
    dir_.WriteSparseFile(row.name, h, h.size() + row.bytes);
    std::unique_ptr<cSoundBuffer> buffer;
    EXPECT_EQ(DSCreateBuffer(buffer, row.name), row.made);
    EXPECT_EQ(buffer != nullptr, row.made);
    const std::string line = std::string(row.name) + " の読み込みに失敗しました！"_sj;
    EXPECT_EQ(Count(Report(), line), row.made ? 0 : 1);
  }
}

}  // namespace
