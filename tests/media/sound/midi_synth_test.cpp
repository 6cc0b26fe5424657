// MIDI through the synthesizer: FluidSynth with the preferred or the
// default soundfont, or silence with a report line when there is none.
// FluidSynth's output is checked by level in windows, never frame by frame;
// the tests that need a soundfont are skipped on a machine without one.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/sound/midi_stream.h"
#include "tests/media/sound/midi_fixture.h"

namespace {

constexpr int32_t kSynthRate = 44100;

// A quarter at 96 ticks is 22050 frames: a note from 11025 to 33075, the
// end at 44100.
std::string OneNote() {
  return Smf0(Ev(0, {0xC0, 0}) + Ev(48, {0x90, 60, 110}) + Ev(96, {0x80, 60, 0}) + EndOfTrack(48));
}

// A note of `program` held for eight quarters (four seconds), then the end.
std::string LongNote(int program = 0, int pan = 64) {
  return Smf0(Ev(0, {0xC0, program}) + Ev(0, {0xB0, 10, pan}) + Ev(0, {0x90, 60, 110}) +
              Ev(768, {0x80, 60, 0}) + EndOfTrack(0));
}

class MidiSynth : public MidiFixture {
 protected:
  bool RealSynth() const override { return true; }
  // Mixes until the synthesizer rests (at most `limit` frames); returns
  // the frames it took.
  int64_t MixUntilQuiet(int64_t limit) {
    int64_t frames = 0;
    while (MidiSynthOut().Ringing() && frames < limit) {
      Mix(4096);
      frames += 4096;
    }
    return frames;
  }
};

#define NEEDS_SOUNDFONT() \
  if (!MidiSynthOut().HasSynth()) GTEST_SKIP() << "no soundfont on this machine"

TEST_F(MidiSynth, ANoteSoundsBetweenItsOnAndOffAndItsTailDiesAway) {
  Write("bgm/n.mid", OneNote());
  cMidiStream s("bgm\\n.mid");
  NEEDS_SOUNDFONT();
  EXPECT_EQ(Count(Report(), "MIDI : "), 1);
  s.Restart(0);
  const std::vector<int16_t> out = Mix(kSynthRate);
  EXPECT_LT(Rms(out, 0, 11000), 20.0);
  EXPECT_GT(Rms(out, 12000, 32000), 300.0);
  EXPECT_GT(Peak(out, 12000, 32000), 1000);
  EXPECT_EQ(s.State(), MIDISTATE_STOPPED);
  // Stopped at the end; the release rings on until it has died away, and
  // then nothing more is rendered.
  EXPECT_LT(MixUntilQuiet(kSynthRate * 12), kSynthRate * 5);  // died away, well before the cut
  EXPECT_FALSE(MidiSynthOut().Ringing());
  EXPECT_EQ(Peak(Mix(kSynthRate), 0, kSynthRate), 0);
}

// Put off at start-up: a piece played meanwhile reads as just started and
// waits; it sounds from its beginning once the synthesizer is made, while
// a piece stopped or replaced meanwhile never sounds.
TEST_F(MidiSynth, APiecePlayedWhileOpeningIsPutOffStartsFromItsBeginningOnceOpen) {
  Write("bgm/n.mid", OneNote());
  for (const bool keep : {true, false}) {
    MidiSynthShutdown();
    MidiSynthOut().DeferOpening();
    const int32_t lines = Count(Report(), "MIDI : ");
    auto s = std::make_unique<cMidiStream>("bgm\\n.mid");
    s->Restart(0);
    const int32_t readPos = s->ReadPosition();
    StartClock();
    EXPECT_EQ(Peak(Mix(kSynthRate * 2), 0, kSynthRate * 2), 0) << keep;
    EXPECT_FALSE(MidiSynthOut().HasSynth()) << keep;
    EXPECT_EQ(Count(Report(), "MIDI : "), lines) << keep;
    EXPECT_TRUE(sent_.empty()) << keep;
    EXPECT_EQ(s->State(), MIDISTATE_PLAYING) << keep;
    EXPECT_EQ(s->ReadPosition(), readPos) << keep;
    std::unique_ptr<cMidiStream> unplayed;
    if (!keep) {
      s->Stop(0);
      unplayed = std::make_unique<cMidiStream>("bgm\\n.mid");
      s.reset();
    }
    MidiSynthOut().OpenDeferred();
    EXPECT_FALSE(MidiSynthOut().Deferring());
    EXPECT_EQ(Count(Report(), "MIDI : "), lines + 1) << keep;
    if (!MidiSynthOut().HasSynth()) continue;  // no soundfont on this machine
    StartClock();
    const std::vector<int16_t> out = Mix(kSynthRate);
    if (!keep) {
      EXPECT_EQ(Peak(out, 0, out.size()), 0);
      EXPECT_TRUE(sent_.empty());
      continue;
    }
    ASSERT_FALSE(sent_.empty());
    EXPECT_EQ(sent_.front(), (MidiSent{0, Msg(0xC0, 0, 0), ""}));
    EXPECT_LT(Rms(out, 0, 11000), 20.0);
    EXPECT_GT(Rms(out, 12000, 32000), 300.0);
    EXPECT_EQ(s->State(), MIDISTATE_STOPPED);
  }
}

TEST_F(MidiSynth, AStoppedOrPausedNoteKeepsSoundingThroughItsRelease) {
  Write("bgm/long.mid", LongNote());
  for (int32_t pause : {0, 1}) {
    cMidiStream s("bgm\\long.mid");
    NEEDS_SOUNDFONT();
    s.Restart(0);
    const std::vector<int16_t> before = Mix(kSynthRate / 2);
    s.Stop(pause);
    EXPECT_EQ(s.State(), pause != 0 ? MIDISTATE_PAUSED : MIDISTATE_STOPPED);
    EXPECT_TRUE(MidiSynthOut().Ringing()) << pause;
    const std::vector<int16_t> after = Mix(kSynthRate / 2);
    const double held = Rms(before, kSynthRate / 4, kSynthRate / 2);
    EXPECT_GT(held, 300.0) << pause;
    // The first moments after the stop still sound, and then fade.
    EXPECT_GT(Rms(after, 0, 1000), held * 0.2) << pause;
    EXPECT_LT(Rms(after, kSynthRate / 2 - 2000, kSynthRate / 2), Rms(after, 0, 2000)) << pause;
    EXPECT_LT(MixUntilQuiet(kSynthRate * 12), kSynthRate * 5) << pause;
    EXPECT_EQ(Peak(Mix(4000), 0, 4000), 0) << pause;
    if (pause != 0) {
      // Resumed, the piece goes on to its end; the released note does not
      // come back.
      s.Restart(0);
      EXPECT_EQ(s.State(), MIDISTATE_PLAYING);
      Mix(kSynthRate * 4);
      EXPECT_EQ(s.State(), MIDISTATE_STOPPED);
    }
  }
}

TEST_F(MidiSynth, TheSynthesizerRendersInStereo) {
  Write("bgm/left.mid", LongNote(19, 0));  // an organ, panned hard left
  cMidiStream s("bgm\\left.mid");
  NEEDS_SOUNDFONT();
  s.Restart(0);
  const std::vector<int16_t> out = MixStereo(kSynthRate / 2);
  const double left = Rms(Side(out, 0), kSynthRate / 8, kSynthRate / 2);
  const double right = Rms(Side(out, 1), kSynthRate / 8, kSynthRate / 2);
  EXPECT_GT(left, 300.0);
  EXPECT_GT(left, right * 4.0);
  s.Stop(0);
}

TEST_F(MidiSynth, TheFileSelectsPresetsThatArePinnedWhileItIsOpen) {
  // Channel 1: bank 99 (none such) falls back to bank 0; channel 2: the
  // bank's LSB counts for nothing; channel 10 plays drums whatever bank.
  Write("bgm/p.mid", Smf0(Ev(0, {0xC0, 5}) + Ev(0, {0xB1, 0, 99}) + Ev(0, {0xC1, 7}) +
                          Ev(0, {0xB2, 32, 3}) + Ev(0, {0xC2, 10}) + Ev(0, {0xB9, 0, 5}) +
                          Ev(0, {0xC9, 0}) + Ev(10, {0xC0, 5}) + EndOfTrack(10)));
  {
    cMidiStream s("bgm\\p.mid");
    NEEDS_SOUNDFONT();
    const std::map<int32_t, int32_t> pinned = MidiSynthOut().Synth()->PinnedPresets();
    EXPECT_EQ(pinned,
              (std::map<int32_t, int32_t>{{0, 1}, {5, 1}, {7, 1}, {10, 1}, {128 * 128, 2}}));
    s.Restart(0);
    Mix(5000);
    {
      cMidiStream again("bgm\\p.mid");  // a second piece pins them again
      EXPECT_EQ(MidiSynthOut().Synth()->PinnedPresets().at(5), 2);
    }
    EXPECT_EQ(MidiSynthOut().Synth()->PinnedPresets().at(5), 1);
    s.Stop(0);
  }
  EXPECT_EQ(MidiSynthOut().Synth()->PinnedPresets(),
            (std::map<int32_t, int32_t>{{0, 1}, {128 * 128, 1}}));
}

TEST_F(MidiSynth, ThePreferredSoundfontIsTakenWhenInstalled) {
  Write("bgm/n.mid", OneNote());
  cMidiStream s("bgm\\n.mid");
  NEEDS_SOUNDFONT();
  if (std::FILE* f = std::fopen(hostsynth::kPreferredSoundFont, "rb")) {
    std::fclose(f);
    EXPECT_EQ(MidiSynthOut().Synth()->SoundFont(), hostsynth::kPreferredSoundFont);
    EXPECT_EQ(Count(Report(), std::string("MIDI : ") + hostsynth::kPreferredSoundFont), 1);
  } else {
    EXPECT_NE(MidiSynthOut().Synth()->SoundFont(), "");
  }
}

TEST_F(MidiSynth, WithoutASoundfontMidiRunsSilentlyWithAReportLine) {
  hostsynth::SetSoundFontForTest("/nonexistent/none.sf2");
  Write("bgm/n.mid", OneNote());
  cMidiStream s("bgm\\n.mid");
  EXPECT_FALSE(MidiSynthOut().HasSynth());
  const std::string report = Report();
  EXPECT_EQ(Count(report, "MIDI : no synthesizer (cannot load the soundfont /nonexistent/none.sf2"),
            1)
      << report;
  StartClock();
  s.Restart(0);
  const std::vector<int16_t> out = Mix(60000);
  EXPECT_EQ(Peak(out, 0, out.size()), 0);
  EXPECT_EQ(sent_.size(), 3u);  // the events still run, and the piece ends
  EXPECT_EQ(s.State(), MIDISTATE_STOPPED);
  EXPECT_FALSE(MidiSynthOut().Ringing());
  // One line for the run, not one per piece.
  cMidiStream again("bgm\\n.mid");
  EXPECT_EQ(Count(Report(), "MIDI : no synthesizer"), 1);
}

// The synthesizer's library is opened with the first piece: where it is
// missing, MIDI runs silently with one report line; where it is there, the
// next synthesizer made opens it and plays.
TEST_F(MidiSynth, WithoutItsLibraryMidiIsSilentAndWithItMidiPlays) {
  Write("bgm/n.mid", OneNote());
  hostsynth::SetSynthLibraryForTest("libno-such-synth.so.0");
  {
    cMidiStream s("bgm\\n.mid");
    EXPECT_FALSE(MidiSynthOut().HasSynth());
    const std::string report = Report();
    EXPECT_EQ(Count(report, "MIDI : no synthesizer (cannot open the synthesizer library "
                            "libno-such-synth.so.0"),
              1)
        << report;
    s.Restart(0);
    const std::vector<int16_t> out = Mix(kSynthRate);
    EXPECT_EQ(Peak(out, 0, out.size()), 0);
    EXPECT_EQ(s.State(), MIDISTATE_STOPPED);
  }
  MidiSynthShutdown();
  hostsynth::SetSynthLibraryForTest("");
  cMidiStream s("bgm\\n.mid");
  NEEDS_SOUNDFONT();
  s.Restart(0);
  const std::vector<int16_t> out = Mix(kSynthRate);
  EXPECT_GT(Rms(out, 12000, 32000), 300.0);
}

}  // namespace
