// MIDI through the synthesizer: FluidSynth with its default soundfont, or
// silence with a report line when there is none.  FluidSynth's output is
// checked by level in windows, never sample by sample.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/sound/midi_stream.h"
#include "tests/media/sound/midi_fixture.h"

namespace {

// A quarter at 96 ticks is 11025 samples: a note from 5512 to 16537, the
// end at 22050.
std::string OneNote() {
  return Smf0(Ev(0, {0xC0, 0}) + Ev(48, {0x90, 60, 110}) + Ev(96, {0x80, 60, 0}) + EndOfTrack(48));
}

class MidiSynth : public MidiFixture {
 protected:
  bool RealSynth() const override { return true; }
};

TEST_F(MidiSynth, ANoteSoundsBetweenItsOnAndOffAndTheEndIsSilent) {
  Write("bgm/n.mid", OneNote());
  cMidiStream s("bgm\\n.mid");
  if (!MidiSynthOut().HasSynth()) GTEST_SKIP() << "no default soundfont on this machine";
  EXPECT_EQ(Count(Report(), "MIDI : "), 1);
  s.Restart(0);
  const std::vector<int16_t> out = Mix(44100);
  EXPECT_LT(Rms(out, 0, 5500), 20.0);
  EXPECT_GT(Rms(out, 6000, 16000), 300.0);
  EXPECT_GT(Peak(out, 6000, 16000), 1000);
  EXPECT_EQ(s.State(), MIDISTATE_STOPPED);
  EXPECT_EQ(Peak(out, 22100, 44100), 0);  // stopped: every sound off, nothing rendered
}

TEST_F(MidiSynth, APausedPieceHoldsItsSoundAndResumes) {
  Write("bgm/n.mid", OneNote());
  cMidiStream s("bgm\\n.mid");
  if (!MidiSynthOut().HasSynth()) GTEST_SKIP() << "no default soundfont on this machine";
  s.Restart(0);
  const std::vector<int16_t> before = Mix(8000);
  s.Stop(1);
  const std::vector<int16_t> paused = Mix(8000);
  s.Restart(0);
  const std::vector<int16_t> after = Mix(4000);
  EXPECT_GT(Rms(before, 6000, 8000), 300.0);
  EXPECT_EQ(Peak(paused, 0, paused.size()), 0);
  EXPECT_GT(Rms(after, 0, 4000), 300.0);  // the note goes on where it was
}

TEST_F(MidiSynth, WithoutASoundfontMidiRunsSilentlyWithAReportLine) {
  hostsynth::SetSoundFontForTest("/nonexistent/none.sf2");
  Write("bgm/n.mid", OneNote());
  cMidiStream s("bgm\\n.mid");
  EXPECT_FALSE(MidiSynthOut().HasSynth());
  const std::string report = Report();
  EXPECT_EQ(Count(report, "MIDI : no synthesizer (cannot load the soundfont /nonexistent/none.sf2"), 1)
      << report;
  StartClock();
  s.Restart(0);
  const std::vector<int16_t> out = Mix(30000);
  EXPECT_EQ(Peak(out, 0, out.size()), 0);
  EXPECT_EQ(sent_.size(), 3u);  // the events still run, and the piece ends
  EXPECT_EQ(s.State(), MIDISTATE_STOPPED);
  // One line for the run, not one per piece.
  cMidiStream again("bgm\\n.mid");
  EXPECT_EQ(Count(Report(), "MIDI : no synthesizer"), 1);
}

}  // namespace
