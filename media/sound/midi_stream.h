#pragma once
// The MIDI stream player: a converted file played through our MIDI stream
// (media/sound/midi_port.h) from two buffers of 24000 bytes, refilled in turn
// while the music plays, and started again from the beginning at the end
// when looping is on.
//
// The port's position callback, which asks for the refills and handles the
// end of the piece, runs on the audio thread with the audio lock held;
// every operation here takes the same lock, so the player is never seen
// half-changed and never called after it is destroyed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/checked.h"
#include "media/sound/midi_file.h"
#include "media/sound/midi_port.h"

constexpr int32_t MIDISTATE_STOPPED = 0;
constexpr int32_t MIDISTATE_PLAYING = 1;
constexpr int32_t MIDISTATE_PAUSED = 2;

class cMidiStream : public cMidiFile {
 public:
  static constexpr int32_t kBufferSize = 24000;

  // Reads and converts the file, then opens the stream when the image
  // exists (the first buffer is queued while the stream is still stopped).
  explicit cMidiStream(const std::string& file);
  ~cMidiStream() override;

  // Starts, or resumes after a pause; keeps the loop flag.
  void Restart(int32_t loop);
  // 0 stops and rewinds; 1 pauses while playing.
  void Stop(int32_t pause);

  int32_t State() const { return m_nState; }
  int32_t ReadPosition() const { return m_nReadPos; }
  int32_t CurrentBuffer() const { return m_nCurrent; }
  const MIDIHDR& Header(int32_t i) const { return m_Headers[static_cast<size_t>(i & 1)]; }

 private:
  void Open();
  void OutBuffer();
  void FillBuffer(int32_t b);
  bool PutEvent(MIDIHDR& h, uint32_t delta, uint32_t word);
  bool PutLongEvent(MIDIHDR& h, uint32_t delta, const uint8_t* bytes, uint32_t length,
                    uint8_t status);
  bool PutShortEvent(MIDIHDR& h, uint32_t delta, uint32_t word);
  void PutMeta(uint32_t delta);
  void Log(const char* what, MMRESULT result);
  static void Callback(void* user, uint32_t message, MIDIHDR* header);

  int32_t m_nCurrent = 0;
  std::unique_ptr<cMidiOutPort> m_hStream;
  std::array<MIDIHDR, 2> m_Headers{};
  std::array<std::vector<uint8_t>, 2> m_Blocks;
  uint8_t m_nBufferCount = 2;
  int32_t m_nBufferSize = kBufferSize;
  int32_t m_nReadPos = kMidiImageHeader;
  int32_t m_nState = MIDISTATE_STOPPED;
  int32_t m_bLoop = 0;
  // Ticks of skipped meta events, added to the next event written (kept
  // across buffers).
  uint32_t m_dwPendingDelta = 0;
};

// A player slot is a pointer in the 32-bit program.
template <>
struct OriginalSizeOf<std::unique_ptr<cMidiStream>, void> {
  static constexpr int32_t value = 4;
};

// The players, one per music channel (an empty slot has none).
class cMidiPlayerList {
 public:
  void Resize(int32_t channels);
  void Clear();
  int32_t Size() const { return static_cast<int32_t>(m_Players.size()); }
  cMidiStream* Player(int32_t channel) const;

  // Pauses and deletes every player, then plays `file` on `channel` when
  // its extension is "mid" and it converts: 1, else 0 (a player without
  // image stays in the slot, silent).
  int32_t Play(int32_t channel, const std::string& file, int32_t loop);
  void StopAll(int32_t pause);

 private:
  std::vector<std::unique_ptr<cMidiStream>> m_Players;
};
