// The MIDI stream player: stream events in its two buffers, their timing
// in samples, refills at the buffer seams, the end of the piece with and
// without looping, pause and stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/sound/midi_stream.h"
#include "platform/cp932_literal.h"
#include "tests/media/sound/midi_fixture.h"
#include "tests/support/byte_writer.h"

namespace {

using MidiStream = MidiFixture;

std::string BufferBytes(const MIDIHDR& h) {
  return std::string(reinterpret_cast<const char*>(h.lpData), h.dwBytesRecorded);
}

TEST_F(MidiStream, TheFirstBufferHoldsStreamEventsWhileStillStopped) {
  const std::string sysex = B({0xF0, 10, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7});
  Write("bgm/a.mid", Smf0(Ev(0, {0x90, 0x3C, 0x64}) + Ev(96, {0xFF, 0x01, 0x02, 'h', 'i'}) +
                          Ev(0, {0x80, 0x3C, 0x00}) + Tempo(5, 500000) + V(7) + sysex +
                          EndOfTrack(3)));
  cMidiStream s("bgm\\a.mid");
  ASSERT_TRUE(s.HasImage());
  EXPECT_EQ(s.State(), MIDISTATE_STOPPED);
  EXPECT_EQ(s.ReadPosition(), s.TrackEnd());
  EXPECT_EQ(s.CurrentBuffer(), 1);
  const MIDIHDR& h = s.Header(0);
  EXPECT_EQ(h.dwFlags, MHDR_PREPARED | MHDR_INQUEUE);
  EXPECT_EQ(h.dwBufferLength, 24000u);
  ByteWriter want;
  want.u32(0).u32(0).u32(0x00643C90);          // note on
  want.u32(96).u32(0).u32(0x00003C80);         // the text's 96 ticks carried to the note off
  want.u32(5).u32(0).u32(0x0107A120);          // tempo 500000
  want.u32(7).u32(0).u32(0x80000000u | 11u);   // sysex: F0 and its 10 bytes, padded to 12
  want.bytes(B({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7, 0x00}));
  want.u32(3).u32(0).u32(0x40002FFF);          // the end, with the callback flag
  EXPECT_EQ(Hex(BufferBytes(h)), Hex(want.data()));
  EXPECT_EQ(s.Header(1).dwBytesRecorded, 0u);
}

TEST_F(MidiStream, EventsSoundAtTheirSampleThroughTempoChanges) {
  // 96 ticks a quarter; 500000 us a quarter at first: a tick is 114.84375
  // samples at 22050 Hz; from tick 96 on, at 250000 us, half that.
  Write("bgm/t.mid", Smf0(Ev(0, {0x90, 60, 100}) + Ev(96, {0x90, 62, 100}) + Tempo(0, 250000) +
                          Ev(96, {0x90, 64, 100}) + Ev(96, {0xFF, 0x01, 0x01, 'x'}) +
                          Ev(0, {0x90, 65, 0}) + EndOfTrack(12)));
  cMidiStream s("bgm\\t.mid");
  StartClock();
  s.Restart(0);
  Mix(30000);
  EXPECT_EQ(sent_, (std::vector<MidiSent>{{0, Msg(0x90, 60, 100), ""},
                                          {11025, Msg(0x90, 62, 100), ""},
                                          {16537, Msg(0x90, 64, 100), ""},
                                          {22050, Msg(0x90, 65, 0), ""}}));
  EXPECT_EQ(s.State(), MIDISTATE_STOPPED);  // ended at 22739 without looping
  EXPECT_EQ(s.ReadPosition(), s.TrackEnd());  // rewound: the first buffer is queued again
  EXPECT_NE(s.Header(0).dwFlags & MHDR_INQUEUE, s.Header(1).dwFlags & MHDR_INQUEUE);
  sent_.clear();
  Mix(30000);
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(Count(Report(), "MIDI : no synthesizer ("), 1);
}

TEST_F(MidiStream, ManyEventsRefillTheBuffersWithoutGapOrRepeat) {
  // 10000 notes one tick apart (2000 stream events fill a buffer): at 960
  // ticks and 100000 us a quarter, tick k is at k x 2205 / 960 samples.
  std::string events = Tempo(0, 100000);
  for (int k = 0; k < 10000; ++k) events += Ev(k == 0 ? 0 : 1, {0x90, k % 128, k % 2 == 0 ? 100 : 0});
  Write("bgm/long.mid", Smf0(events + EndOfTrack(1), 960));
  cMidiStream s("bgm\\long.mid");
  StartClock();
  s.Restart(1);
  Mix(22969);
  ASSERT_GE(sent_.size(), 10000u);
  for (int64_t k = 0; k < 10000; ++k) {
    const MidiSent& m = sent_[static_cast<size_t>(k)];
    ASSERT_EQ(m, (MidiSent{k * 2205 / 960, Msg(0x90, k % 128, k % 2 == 0 ? 100 : 0), ""})) << k;
  }
  // Looping: the piece starts again at its end, tick 10000.
  ASSERT_EQ(sent_.size(), 10001u);
  EXPECT_EQ(sent_[10000], (MidiSent{10000 * 2205 / 960, Msg(0x90, 0, 100), ""}));
  EXPECT_EQ(s.State(), MIDISTATE_PLAYING);
}

TEST_F(MidiStream, LoopingStartsAgainFromTheFirstEventAtTheEnd) {
  Write("bgm/l.mid", Smf0(Ev(0, {0xC0, 5}) + Ev(48, {0x90, 60, 100}) + EndOfTrack(48)));
  cMidiStream s("bgm\\l.mid");
  StartClock();
  s.Restart(1);
  Mix(35000);
  EXPECT_EQ(sent_, (std::vector<MidiSent>{{0, Msg(0xC0, 5, 0), ""},
                                          {5512, Msg(0x90, 60, 100), ""},
                                          {11025, Msg(0xC0, 5, 0), ""},
                                          {16537, Msg(0x90, 60, 100), ""},
                                          {22050, Msg(0xC0, 5, 0), ""},
                                          {27562, Msg(0x90, 60, 100), ""},
                                          {33075, Msg(0xC0, 5, 0), ""}}));
}

TEST_F(MidiStream, PauseHoldsThePlaceAndStopRewinds) {
  Write("bgm/p.mid", Smf0(Ev(0, {0x90, 60, 100}) + Ev(96, {0x90, 62, 100}) + EndOfTrack(96)));
  cMidiStream s("bgm\\p.mid");
  StartClock();
  s.Restart(0);
  Mix(5000);
  s.Stop(1);
  EXPECT_EQ(s.State(), MIDISTATE_PAUSED);
  Mix(20000);
  s.Stop(1);  // pausing a paused piece changes nothing
  s.Restart(0);
  EXPECT_EQ(s.State(), MIDISTATE_PLAYING);
  Mix(10000);
  EXPECT_EQ(sent_, (std::vector<MidiSent>{{0, Msg(0x90, 60, 100), ""},
                                          {31025, Msg(0x90, 62, 100), ""}}));
  s.Stop(0);
  EXPECT_EQ(s.State(), MIDISTATE_STOPPED);
  Mix(1000);
  StartClock();
  s.Restart(0);
  Mix(12000);
  EXPECT_EQ(sent_, (std::vector<MidiSent>{{0, Msg(0x90, 60, 100), ""},
                                          {11025, Msg(0x90, 62, 100), ""}}));
}

TEST_F(MidiStream, ATempoThatReadsLikeTheEndAtABufferSeamIsNoEnd) {
  // 1999 notes and a tempo of 0x002FFF fill the first buffer exactly; the
  // tempo is its last event and carries the callback flag.
  std::string events;
  for (int k = 0; k < 1999; ++k) events += Ev(1, {0x90, 60, k % 2 == 0 ? 100 : 0});
  Write("bgm/s.mid", Smf0(events + Tempo(1, 0x002FFF) + Ev(1, {0x90, 99, 1}) + EndOfTrack(1)));
  cMidiStream s("bgm\\s.mid");
  ASSERT_EQ(s.Header(0).dwBytesRecorded, 24000u);
  StartClock();
  s.Restart(0);
  Mix(400000);
  ASSERT_EQ(sent_.size(), 2000u);
  EXPECT_EQ(sent_.back().message, Msg(0x90, 99, 1));
}

TEST_F(MidiStream, ALongSysexFitsInANewBufferAndOneLargerThanABufferIsSkipped) {
  std::string events;
  for (int k = 0; k < 1990; ++k) events += Ev(0, {0xB0, 7, k % 128});
  std::string sysex = V(0) + B({0xF0}) + V(201);
  sysex += std::string(200, '\x01') + B({0xF7});  // 12 + 204 bytes: not in the first buffer
  std::string huge = V(0) + B({0xF0}) + V(30001) + std::string(30000, '\x02') + B({0xF7});
  Write("bgm/x.mid", Smf0(events + sysex + huge + Ev(10, {0x90, 1, 1}) + EndOfTrack()));
  cMidiStream s("bgm\\x.mid");
  EXPECT_EQ(s.Header(0).dwBytesRecorded, 1990u * 12u);
  StartClock();
  s.Restart(0);
  Mix(5000);
  ASSERT_EQ(sent_.size(), 1992u);
  EXPECT_EQ(sent_[1990].bytes.size(), 202u);
  EXPECT_EQ(sent_[1991], (MidiSent{1148, Msg(0x90, 1, 1), ""}));  // 10 ticks: its time is kept
}

TEST_F(MidiStream, AFileWithoutImageDoesNothing) {
  Write("bgm/bad.mid", "MThd");
  cMidiStream s("bgm\\bad.mid");
  EXPECT_FALSE(s.HasImage());
  s.Restart(1);
  s.Stop(0);
  s.Stop(1);
  EXPECT_EQ(s.State(), MIDISTATE_STOPPED);
  Mix(100);
  EXPECT_TRUE(sent_.empty());
}

TEST_F(MidiStream, ThePlayerListPlaysOnlyMidFilesThatConvert) {
  Write("bgm/ok.mid", Smf0(Ev(0, {0x90, 60, 1}) + EndOfTrack(96)));
  Write("bgm/caps.MID", Smf0(Ev(0, {0x90, 60, 1}) + EndOfTrack(96)));
  Write("bgm/fmt2.mid", SmfHeader(2, 1, 96) + Track(EndOfTrack()));
  cMidiPlayerList list;
  list.Resize(1);
  EXPECT_EQ(list.Play(0, "bgm\\ok.mid", 1), 1);
  ASSERT_NE(list.Player(0), nullptr);
  EXPECT_EQ(list.Player(0)->State(), MIDISTATE_PLAYING);
  EXPECT_EQ(list.Play(0, "bgm\\caps.MID", 1), 0);  // the extension must be "mid" exactly
  EXPECT_EQ(list.Player(0), nullptr);
  EXPECT_EQ(list.Play(0, "bgm\\fmt2.mid", 1), 0);
  ASSERT_NE(list.Player(0), nullptr);  // stays in its slot, silent
  EXPECT_FALSE(list.Player(0)->HasImage());
  EXPECT_EQ(Count(Report(), "Midi bgm\\fmt2.mid Init 対応フォーマットが2でない"_sj), 1);
  EXPECT_EQ(list.Play(0, "bgm\\missing.mid", 1), 0);
  EXPECT_EQ(Count(Report(), "Midi bgm\\missing.mid Create ファイルが開けません"_sj), 1);
  EXPECT_EQ(list.Play(0, "bgm\\ok.mid", 0), 1);
  list.StopAll(0);
  EXPECT_EQ(list.Player(0)->State(), MIDISTATE_STOPPED);
}

}  // namespace
