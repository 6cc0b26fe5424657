#pragma once
// Our MIDI stream: buffers of stream events, queued by a player and played
// at the mixer's sample clock to the synthesizer (media/sound/midi_synth_out.h).
//
// It gives a player what the MIDI stream of the system gives: a time
// division (96 ticks per quarter note until set), a tempo (500000
// microseconds per quarter note until an event sets it), prepared headers
// queued in order and handed back done, restart, pause, stop and reset,
// and a position callback for each event flagged for one.
//
// Stream events in a buffer, 4-byte words: delta ticks, stream id, event
// word, then for a long event its bytes padded to 4.  The event word's top
// byte: bit 7 long, bit 6 callback, the rest the kind (0 short message, 1
// tempo, 2 nothing); the low 24 bits the message (status, data 1, data 2
// from the lowest byte up), the tempo, or a long event's length.
//
// The callback runs on the audio thread inside the mixer, with the audio
// lock held; it may call this port again.  Everything else here is called
// with the lock held too.
#include <array>
#include <cstdint>

using MMRESULT = uint32_t;
constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
constexpr MMRESULT MIDIERR_UNPREPARED = 64;
constexpr MMRESULT MIDIERR_STILLPLAYING = 65;

constexpr uint32_t MHDR_DONE = 0x1;
constexpr uint32_t MHDR_PREPARED = 0x2;
constexpr uint32_t MHDR_INQUEUE = 0x4;

constexpr uint32_t MEVT_F_LONG = 0x80000000u;
constexpr uint32_t MEVT_F_CALLBACK = 0x40000000u;
constexpr uint8_t MEVT_SHORTMSG = 0x00;
constexpr uint8_t MEVT_TEMPO = 0x01;
constexpr uint8_t MEVT_NOP = 0x02;
constexpr uint8_t MEVT_LONGMSG = 0x80;

constexpr uint32_t MM_MOM_POSITIONCB = 0x3CA;

constexpr uint32_t kDefaultTimeDivision = 96;
constexpr uint32_t kDefaultTempo = 500000;

struct MIDIHDR {
  uint8_t* lpData = nullptr;
  uint32_t dwBufferLength = 0;
  uint32_t dwBytesRecorded = 0;
  uint32_t dwUser = 0;
  uint32_t dwFlags = 0;
  uint32_t dwOffset = 0;  // the event a position callback is about
  uint32_t dwReserved[8] = {};
};

// The platform's words for our error codes.
const char* MidiErrorText(MMRESULT result);

// Where a port's events go.
class cMidiSink {
 public:
  virtual ~cMidiSink() = default;
  virtual void ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) = 0;
  virtual void LongMessage(const uint8_t* bytes, uint32_t length) = 0;
  // Lets every sounding note go; what is left of them dies away on its own.
  virtual void NotesOff() = 0;
};

class cMidiOutPort {
 public:
  using Callback = void (*)(void* user, uint32_t message, MIDIHDR* header);

  // Opened stopped, on `sink`.
  cMidiOutPort(cMidiSink& sink, Callback callback, void* user);

  // 0 and SMPTE forms other than 24, 25, 29 or 30 frames are refused.
  MMRESULT SetTimeDivision(uint32_t division);
  MMRESULT Prepare(MIDIHDR* header);
  MMRESULT Unprepare(MIDIHDR* header);
  // Queues a prepared header behind the others.
  MMRESULT Out(MIDIHDR* header);
  // Plays: from the start after a stop (a queued buffer waits until now),
  // or on from where a pause left off.
  MMRESULT Restart();
  // Holds the place and lets the sounding notes go.
  MMRESULT Pause();
  // Lets the sounding notes go, hands every queued buffer back done, and
  // goes back to the start: tick 0, the tempo of 500000.
  MMRESULT Stop();
  MMRESULT Reset();

  bool Running() const { return m_bRunning; }
  int32_t Tempo() const { return static_cast<int32_t>(m_nTempo); }

  // The mixer's side.  Samples until the next event is due (0: now); -1
  // while nothing is queued or the port is not running.
  int64_t SamplesToNext();
  // Plays every event due now, position callbacks included.
  void PlayDue();
  // The clock moves on while running.
  void Advance(int32_t samples);

  void SetRate(int32_t rate);

 private:
  bool HeadDue(int64_t& due);
  void PlayOne();
  void Rewind();

  cMidiSink& m_Sink;
  Callback m_Callback;
  void* m_lpUser;
  int32_t m_nRate = 44100;
  uint32_t m_nDivision = kDefaultTimeDivision;
  uint32_t m_nTempo = kDefaultTempo;
  std::array<MIDIHDR*, 8> m_Queue{};
  int32_t m_nQueued = 0;
  uint32_t m_nOffset = 0;  // in the head buffer
  bool m_bRunning = false;
  bool m_bPaused = false;
  int64_t m_nNow = 0;       // samples played since the port opened
  int64_t m_nBase = -1;     // the sample where the current pass started
  __int128 m_nTimeNum = 0;  // the last event's time since the base, x the divisor
  bool m_bHaveDue = false;
  int64_t m_nDue = 0;
};
