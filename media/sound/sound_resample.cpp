#include "media/sound/sound_resample.h"

#include <cstddef>

void cLinearResampler::Reset(int32_t from, int32_t to) {
  m_nFrom = from > 0 ? from : 1;
  m_nTo = to > 0 ? to : 1;
  m_nPhase = 0;
  m_nNeed = 2;
  m_nPrev = 0;
  m_nNext = 0;
}

void cLinearResampler::SetRates(int32_t from, int32_t to) {
  from = from > 0 ? from : 1;
  to = to > 0 ? to : 1;
  if (from == m_nFrom && to == m_nTo) return;
  // Keep the position between the two held samples as a fraction.
  m_nPhase = m_nPhase * to / m_nTo;
  m_nFrom = from;
  m_nTo = to;
}

int32_t cLinearResampler::Process(const int16_t* in, int32_t inCount, int32_t& consumed,
                                  int16_t* out, int32_t outMax) {
  consumed = 0;
  int32_t written = 0;
  while (written < outMax) {
    while (m_nNeed > 0) {
      if (consumed >= inCount) return written;
      m_nPrev = m_nNext;
      m_nNext = in[consumed++];
      --m_nNeed;
    }
    const int64_t diff = static_cast<int64_t>(m_nNext) - m_nPrev;
    out[written++] = static_cast<int16_t>(m_nPrev + diff * m_nPhase / m_nTo);
    m_nPhase += m_nFrom;
    while (m_nPhase >= m_nTo) {
      m_nPhase -= m_nTo;
      ++m_nNeed;
    }
  }
  return written;
}

std::vector<int16_t> ResampleAll(const std::vector<int16_t>& in, int32_t from, int32_t to) {
  if (from == to || in.empty()) return in;
  const int64_t n = static_cast<int64_t>(in.size());
  const int64_t length = (n * to + from - 1) / from;
  std::vector<int16_t> out(static_cast<size_t>(length));
  cLinearResampler r(from, to);
  int32_t consumed = 0;
  int32_t written = r.Process(in.data(), static_cast<int32_t>(n), consumed, out.data(),
                              static_cast<int32_t>(length));
  // The last output samples interpolate towards a copy of the last source
  // sample (one extra sample is all they can need).
  const int16_t last = in.back();
  for (int guard = 0; written < length && guard < 2; ++guard) {
    int32_t used = 0;
    written +=
        r.Process(&last, 1, used, out.data() + written, static_cast<int32_t>(length - written));
  }
  out.resize(static_cast<size_t>(written));
  return out;
}
