#pragma once
// Band-limited sample-rate conversion of 16-bit frames (1 or 2 channels).
//
// Output frame k stands at source time t = k x from / to, kept exactly as a
// whole index and a remainder over `to`.  It is the sum of the source
// frames within the filter's reach of t, each weighted by a low-pass
// kernel: a sinc with 24 zero crossings on each side under a Kaiser window
// (beta 8, about 80 dB of stop band), its cut-off at 0.91 of the lower of
// the two Nyquist frequencies.  So a tone up to about 0.8 of that Nyquist
// keeps its level (within 0.01 dB), and what lies above it (the images of
// a rise in rate, the content a fall in rate cannot hold) is attenuated
// by some 80 dB.  Frames before the first are taken as silence.
//
// Equal rates pass the frames through untouched.  The converter can be fed
// in pieces (music streams; it allocates nothing after Reset unless the
// rates change) or at once (sound effects at load time).
#include <cstdint>
#include <vector>

class cSincResampler {
 public:
  cSincResampler() = default;
  cSincResampler(int32_t from, int32_t to, int32_t channels) { Reset(from, to, channels); }
  // Starts afresh for rates `from` -> `to` (both above 0) and 1 or 2
  // channels.
  void Reset(int32_t from, int32_t to, int32_t channels);
  // Changes the rates and keeps the frames it holds and the place between
  // them (a stream whose rate changes between stretches).
  void SetRates(int32_t from, int32_t to);

  // Takes input frames from `in` as needed and writes at most `outMax`
  // frames; returns the frames written and sets `consumed` to the frames
  // taken.  It stops when the output is full or the input is used up.
  int32_t Process(const int16_t* in, int32_t inFrames, int32_t& consumed, int16_t* out,
                  int32_t outMax);

  int32_t Channels() const { return m_nChannels; }
  // Source frames the filter reaches past an output instant: what must
  // follow the last real frame (as silence) for the output to be complete.
  int32_t Reach() const { return m_nHalf; }

 private:
  void Prepare();
  void Weights(int64_t phase, float* out) const;
  void Reserve(int64_t frames, int64_t front);
  void Append(const int16_t* frame);
  void Compact();
  void Filter(int16_t* out);

  int32_t m_nFrom = 1;
  int32_t m_nTo = 1;
  int32_t m_nChannels = 1;
  double m_dCutoff = 1.0;  // the kernel's scale: cut-off over the source's Nyquist
  int32_t m_nHalf = 0;     // source frames on each side of an output instant
  int32_t m_nTaps = 0;     // 2 x m_nHalf, rounded up to a multiple of 8
  int64_t m_nIndex = 0;    // the source frame at or before the next output instant
  int64_t m_nPhase = 0;    // the instant's remainder, over m_nTo
  // Source frames from m_nFirst on, one row of m_nCapacity per channel.
  std::vector<float> m_History;
  int64_t m_nCapacity = 0;
  int64_t m_nFirst = 0;
  int32_t m_nHeld = 0;  // frames in each row
  std::vector<float> m_Weights;
  // The weights of every instant's remainder, when the rates' ratio has
  // few of them (44100 -> 48000 has 160): remainders are multiples of
  // m_nPhaseStep.
  std::vector<float> m_PhaseTable;
  int64_t m_nPhaseStep = 1;
  int64_t m_nPhases = 1;
  int64_t m_nSlotStep = 0;  // from / m_nPhaseStep
  int64_t m_nSlot = 0;      // the remainder over m_nPhaseStep, while on that grid
  bool m_bOnGrid = false;
};

// Converts a whole sound of interleaved frames from one rate to another:
// ceil(frames x to / from) frames; silence is taken after the last frame.
// A close that waits (core/load_stop.h) stops it between pieces of a
// quarter of a million frames: nothing then.
std::vector<int16_t> ResampleAll(const std::vector<int16_t>& in, int32_t channels, int32_t from,
                                 int32_t to);
