// Standard MIDI files: variable-length quantities, the checks, and the
// conversion to one track with explicit status bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/sound/midi_file.h"
#include "platform/cp932_literal.h"
#include "tests/media/sound/midi_builder.h"
#include "tests/media/sound/sound_fixture.h"
#include "tests/support/byte_writer.h"

namespace {

using MidiFile = SoundFixture;

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
std::string Str(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

TEST_F(MidiFile, VariableLengthQuantitiesTakeOneToFourBytes) {
  const struct {
    uint32_t value;
    std::string bytes;
  } table[] = {
      {0, B({0x00})},
      {0x40, B({0x40})},
      {0x7F, B({0x7F})},
      {0x80, B({0x81, 0x00})},
      {0x2000, B({0xC0, 0x00})},
      {0x3FFF, B({0xFF, 0x7F})},
      {0x4000, B({0x81, 0x80, 0x00})},
      {0x1FFFFF, B({0xFF, 0xFF, 0x7F})},
      {0x200000, B({0x81, 0x80, 0x80, 0x00})},
      {0x0FFFFFFF, B({0xFF, 0xFF, 0xFF, 0x7F})},
  };
  for (const auto& row : table) {
    uint8_t out[4] = {};
    const int32_t n = WriteVarLen(out, row.value);
    EXPECT_EQ(std::string(out, out + n), row.bytes) << row.value;
    uint32_t back = 0xDEAD;
    EXPECT_EQ(ReadVarLen(reinterpret_cast<const uint8_t*>(row.bytes.data()), row.bytes.size(), back),
              n);
    EXPECT_EQ(back, row.value);
  }
  uint8_t out[4] = {1, 2, 3, 4};
  EXPECT_EQ(WriteVarLen(out, 0x10000000), 0);
  EXPECT_EQ(out[0], 1);
  const uint8_t five[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  uint32_t v = 7;
  EXPECT_EQ(ReadVarLen(five, 5, v), 0);
  EXPECT_EQ(ReadVarLen(five, 2, v), 0);  // runs out
  EXPECT_EQ(v, 7u);
}

TEST_F(MidiFile, RunningStatusBecomesExplicitAndVelocityZeroStays) {
  const std::string file = Smf0(Ev(0, {0x90, 0x3C, 0x64}) + Ev(96, {0x3E, 0x64}) +
                                    Ev(0, {0x3C, 0x00}) + Ev(10, {0xC1, 0x05}) + Ev(0, {0x06}) +
                                    Ev(0, {0xFF, 0x01, 0x02, 'h', 'i'}) + Ev(0, {0x07}) +  // a meta keeps it
                                    Ev(5, {0xF0, 0x03, 0x7E, 0x7F, 0xF7}) + Ev(0, {0x08}) +
                                    EndOfTrack(20),
                                480);
  const std::string image = Image(Ev(0, {0x90, 0x3C, 0x64}) + Ev(96, {0x90, 0x3E, 0x64}) +
                                      Ev(0, {0x90, 0x3C, 0x00}) + Ev(10, {0xC1, 0x05}) +
                                      Ev(0, {0xC1, 0x06}) + Ev(0, {0xFF, 0x01, 0x02, 'h', 'i'}) +
                                      Ev(0, {0xC1, 0x07}) + Ev(5, {0xF0, 0x03, 0x7E, 0x7F, 0xF7}) +
                                      Ev(0, {0xC1, 0x08}) + EndOfTrack(20),
                                  480);
  EXPECT_EQ(Hex(Str(cMidiFile::Validate(Bytes(file), "a.mid"))), Hex(image));
  EXPECT_EQ(Report(), "");
}

TEST_F(MidiFile, Format1TracksMergeInTimeOrderWithTheLowerTrackFirstAtEqualTimes) {
  const std::string file =
      SmfHeader(1, 3, 96) + Track(Tempo(0, 400000) + EndOfTrack(0)) +
      Track(Ev(0, {0x90, 60, 100}) + Ev(96, {0x80, 60, 0}) + Ev(96, {0x90, 62, 100}) + EndOfTrack(10)) +
      Track(Ev(48, {0x91, 70, 90}) + Ev(48, {0x81, 70, 0}) + Ev(104, {0x91, 72, 90}) + EndOfTrack(0));
  const std::string image =
      Image(Tempo(0, 400000) + Ev(0, {0x90, 60, 100}) + Ev(48, {0x91, 70, 90}) +
            Ev(48, {0x80, 60, 0}) + Ev(0, {0x81, 70, 0}) + Ev(96, {0x90, 62, 100}) +
            Ev(8, {0x91, 72, 90}) + EndOfTrack(2));
  EXPECT_EQ(Hex(Str(cMidiFile::Validate(Bytes(file), "b.mid"))), Hex(image));
}

TEST_F(MidiFile, HeaderChecksNameTheFileAndTheFault) {
  const std::string track = Track(EndOfTrack());
  const struct {
    const char* name;
    std::string bytes;
    const char* text;
  } table[] = {
      {"not MThd", "MThx" + SmfHeader(0, 1, 96).substr(4) + track,
       "Midi f.mid Init 標準MIDIでない(4)"_sj},
      {"header length 7", "MThd" + Be32(7) + SmfHeader(0, 1, 96).substr(8) + track,
       "Midi f.mid Init 標準MIDIでない(6)"_sj},
      {"format 2", SmfHeader(2, 1, 96) + track, "Midi f.mid Init 対応フォーマットが2でない"_sj},
      {"format 3", SmfHeader(3, 1, 96) + track, "Midi f.mid Init 対応フォーマットが0または1でない"_sj},
      {"no MTrk after the header", SmfHeader(0, 1, 96) + "MTrx" + track.substr(4),
       "Midi f.mid Init 標準MIDIでない(4)"_sj},
      {"only the id", "MThd", "Midi f.mid Init 標準MIDIでない(6)"_sj},
      {"empty", "", "Midi f.mid Init 標準MIDIでない(4)"_sj},
  };
  for (const auto& row : table) {
    ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
    EXPECT_TRUE(cMidiFile::Validate(Bytes(row.bytes), "f.mid").empty()) << row.name;
    EXPECT_EQ(Report(), std::string(row.text) + "\r\n") << row.name;
  }
}

TEST_F(MidiFile, DamagedTracksAreRefusedWhereTheyStopMakingSense) {
  const std::string head = SmfHeader(0, 1, 96);
  const struct {
    const char* name;
    std::string bytes;
    int at;  // the offset named in the report
  } table[] = {
      {"no tracks", SmfHeader(1, 0, 96) + Track(EndOfTrack()), 10},
      {"a note cut by the track's end", head + Track(Ev(0, {0x90, 0x3C})), 24},
      {"a status inside a note's data", head + Track(Ev(0, {0x90, 0x3C, 0x80}) + EndOfTrack()), 25},
      {"a data byte before any status", head + Track(Ev(0, {0x3C, 0x40}) + EndOfTrack()), 23},
      {"a five-byte delta", head + Track(B({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 1, 1}) + EndOfTrack()), 22},
      {"a delta and no event", head + Track(Ev(0, {0x90, 1, 1}) + V(5)), 27},
      {"a meta longer than its track", head + Track(Ev(0, {0xFF, 0x01, 0x7F, 'a'})), 26},
      {"a sysex longer than its track", head + Track(Ev(0, {0xF0, 0x05, 1, 2})), 25},
      {"a system common byte", head + Track(Ev(0, {0xF4}) + EndOfTrack()), 23},
      {"a real-time byte", head + Track(Ev(0, {0xF8}) + EndOfTrack()), 23},
      {"a track missing", SmfHeader(1, 2, 96) + Track(EndOfTrack()), 26},
      {"a foreign chunk running past the file",
       SmfHeader(1, 2, 96) + Track(EndOfTrack()) + "JUNK" + Be32(1000) + "xx", 26},
  };
  for (const auto& row : table) {
    ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
    EXPECT_TRUE(cMidiFile::Validate(Bytes(row.bytes), "d.mid").empty()) << row.name;
    EXPECT_EQ(Report(), "Midi d.mid Init データが壊れています("_sj + std::to_string(row.at) + ")\r\n")
        << row.name;
  }
}

TEST_F(MidiFile, TolerableOdditiesStillConvert) {
  const std::string note = Ev(0, {0x90, 60, 100}) + Ev(96, {0x80, 60, 0});
  const std::string expected = Image(note + EndOfTrack());
  const struct {
    const char* name;
    std::string bytes;
    std::string image;
  } table[] = {
      {"no end event: the chunk's end ends the track", Smf0(note), expected},
      {"a foreign chunk between tracks is skipped",
       SmfHeader(1, 2, 96) + Track(note + EndOfTrack()) + "XFIH" + Be32(3) + "abc" + Track(EndOfTrack()),
       expected},
      {"bytes after the end event belong to no track",
       SmfHeader(1, 2, 96) + Track(note + EndOfTrack() + "zz") + Track(EndOfTrack()), expected},
      {"a track length past the file, the end event present", SmfHeader(0, 1, 96) + Track(note + EndOfTrack(), 5000),
       expected},
      {"a track length past the file: the next track right after the end event",
       SmfHeader(1, 2, 96) + Track(note + EndOfTrack(), 5000) + Track(Ev(0, {0xC0, 1}) + EndOfTrack()),
       Image(Ev(0, {0x90, 60, 100}) + Ev(0, {0xC0, 1}) + Ev(96, {0x80, 60, 0}) + EndOfTrack())},
  };
  for (const auto& row : table) {
    EXPECT_EQ(Hex(Str(cMidiFile::Validate(Bytes(row.bytes), "o.mid"))), Hex(row.image)) << row.name;
  }
}

TEST_F(MidiFile, FilesAreReadThroughTheHostFileServiceWithinALimit) {
  MakeDir("bgm");
  Write("bgm/Song.MID", Smf0(Ev(0, {0x90, 60, 1}) + EndOfTrack()));
  cMidiFile song("bgm\\song.mid");
  ASSERT_TRUE(song.HasImage());
  EXPECT_EQ(song.Name(), "bgm\\song.mid");
  EXPECT_EQ(song.TrackEnd(), static_cast<int32_t>(song.Image().size()));

  cMidiFile missing("bgm\\none.mid");
  EXPECT_FALSE(missing.HasImage());
  EXPECT_EQ(Count(Report(), "Midi bgm\\none.mid Create ファイルが開けません"_sj), 1);

  Write("bgm/big.mid", Smf0(Ev(0, {0xFF, 0x01, 0x00}) + EndOfTrack()) +
                           std::string(kMaxMidiFileBytes, '\0'));
  cMidiFile big("bgm\\big.mid");
  EXPECT_FALSE(big.HasImage());
  EXPECT_EQ(Count(Report(), "Midi bgm\\big.mid Init ファイルが大きすぎます"_sj), 1);
}

}  // namespace
