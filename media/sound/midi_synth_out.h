#pragma once
// The MIDI output: one long-lived software synthesizer that every MIDI
// stream plays to, rendered in stereo as one of the mixer's streams.
//
// While it renders, the events of the running ports are sent at their
// exact frame positions: the synthesizer is rendered up to the next due
// event, the event is sent, and so on.  When the last running port stops
// or pauses, its notes are let go and the synthesizer renders on until
// what is left of them has died away (at most kMaxTailSeconds), so that no
// tail is cut; then it rests until a port runs again.
// The synthesizer is made when the first port opens (a report line names
// its soundfont, or says why MIDI music is silent) and ends with the sound
// output.  Without it the ports run as usual, silently.
// At start-up the program may put off making it (DeferOpening) until its
// first frame is on the screen (OpenDeferred): meanwhile the ports wait
// where they are, so a piece started then plays from its beginning once
// the synthesizer is there.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "media/sound/midi_port.h"
#include "media/sound/sound_mixer.h"
#include "platform/synth.h"

// Tests: every message sent to the synthesizer, with the mixer frame it
// was sent at; a long message comes with its bytes.
using MidiTapFn = void (*)(void* user, uint64_t sample, uint32_t message, const uint8_t* bytes,
                           uint32_t length);

class cMidiSynthOut : public cSoundStream, public cMidiSink {
 public:
  // The longest a tail rings; what is left then is cut.
  static constexpr int32_t kMaxTailSeconds = 10;
  // A tail has died away after this long of silence (1/20 s).
  static constexpr int32_t kQuietDivisor = 20;

  cMidiSynthOut();
  ~cMidiSynthOut() override;

  // A port joins; the first one makes the synthesizer when there is none
  // (and none failed before), and a port that finds no other running
  // starts a piece from a reset synthesizer.
  void AttachPort(cMidiOutPort* port);
  // A port leaves and the presets pinned for it are let go.
  void DetachPort(cMidiOutPort* port);
  // Pins the presets the port's piece selects, so that playing it never
  // loads soundfont samples on the audio thread.  Runs on the program's
  // thread without the audio lock (loading takes a while).
  void PinPresets(cMidiOutPort* port, const std::vector<hostsynth::PresetUse>& uses);
  // From now on the first port does not make the synthesizer; the ports
  // wait, unplayed, until OpenDeferred.  Nothing changes when one is made
  // already.
  void DeferOpening();
  // Makes the synthesizer put off by DeferOpening (when a port asked for
  // it), pins the presets of the waiting ports, and lets them play.
  void OpenDeferred();
  bool Deferring() const { return m_bDefer; }
  bool HasSynth() const { return m_Synth != nullptr; }
  hostsynth::Synth* Synth() const { return m_Synth.get(); }
  // A tail is being rendered (no port runs, sound is left).
  bool Ringing() const;
  // Ends the synthesizer; the next port to open makes a new one.
  void Shutdown();

  void Render(int32_t* acc, int32_t frames) override;

  void ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) override;
  void LongMessage(const uint8_t* bytes, uint32_t length) override;
  void NotesOff() override;

  void SetTap(MidiTapFn tap, void* user);

 private:
  void TailRendered(bool audible, int32_t frames);
  void MakeSynth();

  std::unique_ptr<hostsynth::Synth> m_Synth;
  bool m_bTried = false;
  bool m_bAttached = false;
  bool m_bDefer = false;
  // The presets each waiting port will pin once the synthesizer is made.
  std::vector<std::pair<cMidiOutPort*, std::vector<hostsynth::PresetUse>>> m_Waiting;
  std::vector<cMidiOutPort*> m_Ports;
  // The presets pinned for each port (the program's thread only).
  std::vector<std::pair<cMidiOutPort*, std::vector<int32_t>>> m_Pins;
  uint64_t m_nSendAt = 0;
  int64_t m_nTailLeft = 0;  // frames a tail may still ring
  int64_t m_nQuiet = 0;     // frames of silence rendered in a row
  MidiTapFn m_Tap = nullptr;
  void* m_lpTapUser = nullptr;
};

// The program's MIDI output, attached to the sound mixer.
cMidiSynthOut& MidiSynthOut();
void MidiSynthShutdown();
