#pragma once
// The MIDI output: one long-lived software synthesizer that every MIDI
// stream plays to, rendered as one of the mixer's streams.
//
// While it renders, the events of the running ports are sent at their
// exact sample positions: the synthesizer is rendered up to the next due
// event, the event is sent, and so on.  The synthesizer is rendered only
// while a port is running, so a paused piece holds its sound where it was.
// The synthesizer is made when the first port opens (a report line names
// its soundfont, or says why MIDI music is silent) and ends with the sound
// output.  Without it the ports run as usual, silently.
#include <cstdint>
#include <memory>
#include <vector>

#include "media/sound/midi_port.h"
#include "media/sound/sound_mixer.h"

namespace hostsynth {
class Synth;
}

// Tests: every message sent to the synthesizer, with the mixer sample it
// was sent at; a long message comes with its bytes.
using MidiTapFn = void (*)(void* user, uint64_t sample, uint32_t message, const uint8_t* bytes,
                           uint32_t length);

class cMidiSynthOut : public cSoundStream, public cMidiSink {
 public:
  cMidiSynthOut();
  ~cMidiSynthOut() override;

  // A port joins; the first one makes the synthesizer when there is none
  // (and none failed before), and a port that finds no other running
  // starts a piece from a reset synthesizer.
  void AttachPort(cMidiOutPort* port);
  void DetachPort(cMidiOutPort* port);
  bool HasSynth() const { return m_Synth != nullptr; }
  // Ends the synthesizer; the next port to open makes a new one.
  void Shutdown();

  void Render(int32_t* acc, int32_t count) override;

  void ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) override;
  void LongMessage(const uint8_t* bytes, uint32_t length) override;
  void SoundsOff() override;

  void SetTap(MidiTapFn tap, void* user);

 private:
  std::unique_ptr<hostsynth::Synth> m_Synth;
  bool m_bTried = false;
  bool m_bAttached = false;
  std::vector<cMidiOutPort*> m_Ports;
  uint64_t m_nSendAt = 0;
  MidiTapFn m_Tap = nullptr;
  void* m_lpTapUser = nullptr;
};

// The program's MIDI output, attached to the sound mixer.
cMidiSynthOut& MidiSynthOut();
void MidiSynthShutdown();
