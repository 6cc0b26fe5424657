#pragma once
// Sample-rate conversion by linear interpolation, exact in integers: output
// sample k is taken at source time k x from / to, between the two source
// samples around it.  It can be fed in pieces (music streams) or at once
// (sound effects at load time).
#include <cstdint>
#include <vector>

class cLinearResampler {
 public:
  cLinearResampler() = default;
  cLinearResampler(int32_t from, int32_t to) { Reset(from, to); }
  // Starts afresh for rates `from` -> `to` (both above 0).
  void Reset(int32_t from, int32_t to);
  // Changes the rates and keeps the samples it holds (a stream whose rate
  // changes between stretches).
  void SetRates(int32_t from, int32_t to);

  // Takes input from `in` as needed and writes at most `outMax` samples;
  // returns the samples written and sets `consumed` to the input taken.
  // It stops when the output is full or the input is used up.
  int32_t Process(const int16_t* in, int32_t inCount, int32_t& consumed, int16_t* out,
                  int32_t outMax);
  // True when it needs more input before the next output sample.
  bool Hungry() const { return m_nNeed > 0; }

 private:
  int32_t m_nFrom = 1;
  int32_t m_nTo = 1;
  int64_t m_nPhase = 0;  // (k x from) mod to
  int32_t m_nNeed = 2;   // source samples still to take before the next output
  int32_t m_nPrev = 0;
  int32_t m_nNext = 0;
};

// Converts a whole sound from one rate to another: ceil(n x to / from)
// samples, the last source sample held for the interpolation past it.
std::vector<int16_t> ResampleAll(const std::vector<int16_t>& in, int32_t from, int32_t to);
