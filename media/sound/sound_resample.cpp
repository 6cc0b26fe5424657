#include "media/sound/sound_resample.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kZeroCrossings = 24;
constexpr int32_t kSteps = 512;  // kernel table entries per zero crossing
constexpr double kBeta = 8.0;
constexpr double kRolloff = 0.91;

// The modified Bessel function I0, by its power series.
double BesselI0(double x) {
  double sum = 1.0;
  double term = 1.0;
  const double q = x * x / 4.0;
  for (int k = 1; k < 64; ++k) {
    term *= q / (static_cast<double>(k) * k);
    sum += term;
    if (term < sum * 1e-17) break;
  }
  return sum;
}

// The windowed sinc at u zero crossings from the centre, u = 0 to 24, in
// steps of 1/512, with one entry past the end for the interpolation.
const std::vector<float>& Kernel() {
  static const std::vector<float> table = [] {
    std::vector<float> t(kZeroCrossings * kSteps + 2, 0.0f);
    const double norm = BesselI0(kBeta);
    for (int32_t j = 0; j <= kZeroCrossings * kSteps; ++j) {
      const double u = static_cast<double>(j) / kSteps;
      const double r = u / kZeroCrossings;
      const double window = BesselI0(kBeta * std::sqrt(std::max(0.0, 1.0 - r * r))) / norm;
      const double sinc = j == 0 ? 1.0 : std::sin(M_PI * u) / (M_PI * u);
      t[static_cast<size_t>(j)] = static_cast<float>(window * sinc);
    }
    return t;
  }();
  return table;
}

int16_t ToSample(float v) {
  const float r = std::nearbyint(v);
  return static_cast<int16_t>(std::clamp(r, -32768.0f, 32767.0f));
}

}  // namespace

void cSincResampler::Reset(int32_t from, int32_t to, int32_t channels) {
  m_nFrom = from > 0 ? from : 1;
  m_nTo = to > 0 ? to : 1;
  m_nChannels = std::clamp(channels, 1, 2);
  m_nIndex = 0;
  m_nPhase = 0;
  m_History.clear();
  m_nHeld = 0;
  Prepare();
  // Silence before the first frame, as far back as the filter reaches.
  m_nFirst = -static_cast<int64_t>(m_nHalf);
  m_nHeld = m_nHalf;
  std::fill(m_History.begin(), m_History.end(), 0.0f);
}

void cSincResampler::SetRates(int32_t from, int32_t to) {
  from = from > 0 ? from : 1;
  to = to > 0 ? to : 1;
  if (from == m_nFrom && to == m_nTo) return;
  if (m_nFrom == m_nTo || from == to) {
    // Frames passed through are not held: start afresh.
    Reset(from, to, m_nChannels);
    return;
  }
  m_nPhase = m_nPhase * to / m_nTo;
  m_nFrom = from;
  m_nTo = to;
  const int32_t oldHalf = m_nHalf;
  Prepare();
  if (m_nHalf > oldHalf) {
    // A wider reach: the frames before the ones held count as silence.
    const int32_t more = m_nHalf - oldHalf;
    m_History.insert(m_History.begin(), static_cast<size_t>(more) * static_cast<size_t>(m_nChannels), 0.0f);
    m_nFirst -= more;
    m_nHeld += more;
  }
}

void cSincResampler::Prepare() {
  if (m_nFrom == m_nTo) {
    m_dCutoff = 1.0;
    m_nHalf = 0;
  } else {
    m_dCutoff = kRolloff * std::min(1.0, static_cast<double>(m_nTo) / m_nFrom);
    m_nHalf = static_cast<int32_t>(std::ceil(kZeroCrossings / m_dCutoff));
  }
  // Room for the reach on both sides, one output step and some slack, so
  // that compaction is rare and appending never grows the buffer.
  const int64_t step = (static_cast<int64_t>(m_nFrom) + m_nTo - 1) / m_nTo;
  const size_t frames = static_cast<size_t>(2 * m_nHalf + step + 256);
  const size_t need = frames * static_cast<size_t>(m_nChannels);
  if (m_History.size() < need) m_History.resize(need, 0.0f);
  m_Weights.assign(static_cast<size_t>(2 * m_nHalf + 1), 0.0f);
}

void cSincResampler::Compact() {
  // Keep only what the next output instant can reach.
  const int64_t keepFrom = std::max(m_nFirst, m_nIndex - m_nHalf + 1);
  const int64_t drop = keepFrom - m_nFirst;
  if (drop <= 0) return;
  const size_t ch = static_cast<size_t>(m_nChannels);
  const int32_t left = m_nHeld - static_cast<int32_t>(std::min<int64_t>(drop, m_nHeld));
  std::copy(m_History.begin() + static_cast<std::ptrdiff_t>(drop * static_cast<int64_t>(ch)),
            m_History.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(m_nHeld) * ch),
            m_History.begin());
  m_nFirst += drop;
  m_nHeld = left;
}

void cSincResampler::Append(const int16_t* frame) {
  const size_t ch = static_cast<size_t>(m_nChannels);
  if ((static_cast<size_t>(m_nHeld) + 1) * ch > m_History.size()) {
    Compact();
    if ((static_cast<size_t>(m_nHeld) + 1) * ch > m_History.size())
      m_History.resize((static_cast<size_t>(m_nHeld) + 1) * ch * 2);
  }
  float* dst = m_History.data() + static_cast<size_t>(m_nHeld) * ch;
  for (size_t c = 0; c < ch; ++c) dst[c] = static_cast<float>(frame[c]);
  ++m_nHeld;
}

void cSincResampler::Filter(int16_t* out) {
  // Taps n = index - half + 1 .. index + half, at a distance d = t - n from
  // the instant; the kernel is looked up at |d| x cutoff zero crossings.
  const std::vector<float>& kernel = Kernel();
  const double frac = static_cast<double>(m_nPhase) / m_nTo;
  const double scale = m_dCutoff * kSteps;
  const int32_t taps = 2 * m_nHalf;
  const double limit = static_cast<double>(kZeroCrossings) * kSteps;
  for (int32_t j = 0; j < taps; ++j) {
    const double d = frac + static_cast<double>(m_nHalf - 1 - j);
    const double x = std::fabs(d) * scale;
    float w = 0.0f;
    if (x < limit) {
      const int32_t i = static_cast<int32_t>(x);
      const float f = static_cast<float>(x - i);
      w = kernel[static_cast<size_t>(i)] + f * (kernel[static_cast<size_t>(i) + 1] - kernel[static_cast<size_t>(i)]);
    }
    m_Weights[static_cast<size_t>(j)] = w * static_cast<float>(m_dCutoff);
  }
  const size_t ch = static_cast<size_t>(m_nChannels);
  const float* src = m_History.data() + static_cast<size_t>(m_nIndex - m_nHalf + 1 - m_nFirst) * ch;
  for (size_t c = 0; c < ch; ++c) {
    float sum = 0.0f;
    for (int32_t j = 0; j < taps; ++j) sum += src[static_cast<size_t>(j) * ch + c] * m_Weights[static_cast<size_t>(j)];
    out[c] = ToSample(sum);
  }
}

int32_t cSincResampler::Process(const int16_t* in, int32_t inFrames, int32_t& consumed,
                                int16_t* out, int32_t outMax) {
  const size_t ch = static_cast<size_t>(m_nChannels);
  consumed = 0;
  if (m_nFrom == m_nTo) {
    const int32_t n = std::min(inFrames, outMax);
    std::copy(in, in + static_cast<size_t>(n) * ch, out);
    consumed = n;
    return n;
  }
  int32_t written = 0;
  while (written < outMax) {
    // The filter reaches up to frame index + half.
    while (m_nFirst + m_nHeld <= m_nIndex + m_nHalf) {
      if (consumed >= inFrames) return written;
      Append(in + static_cast<size_t>(consumed) * ch);
      ++consumed;
    }
    Filter(out + static_cast<size_t>(written) * ch);
    ++written;
    m_nPhase += m_nFrom;
    m_nIndex += m_nPhase / m_nTo;
    m_nPhase %= m_nTo;
  }
  return written;
}

std::vector<int16_t> ResampleAll(const std::vector<int16_t>& in, int32_t channels, int32_t from,
                                 int32_t to) {
  channels = std::clamp(channels, 1, 2);
  const size_t ch = static_cast<size_t>(channels);
  const int64_t frames = static_cast<int64_t>(in.size() / ch);
  if (from == to || frames == 0 || from <= 0 || to <= 0)
    return std::vector<int16_t>(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(frames) * ch));
  const int64_t length = (frames * to + from - 1) / from;
  std::vector<int16_t> out(static_cast<size_t>(length) * ch);
  cSincResampler r(from, to, channels);
  int32_t used = 0;
  int64_t written = 0;
  int64_t at = 0;
  while (at < frames && written < length) {
    const int32_t piece = static_cast<int32_t>(std::min<int64_t>(frames - at, 1 << 20));
    written += r.Process(in.data() + static_cast<size_t>(at) * ch, piece, used,
                         out.data() + static_cast<size_t>(written) * ch,
                         static_cast<int32_t>(std::min<int64_t>(length - written, INT32_MAX)));
    at += used;
  }
  // Silence after the end lets the last frames through the filter.
  const std::vector<int16_t> silence(static_cast<size_t>(r.Reach() + 1) * ch, 0);
  while (written < length) {
    const int32_t made = r.Process(silence.data(), r.Reach() + 1, used,
                                   out.data() + static_cast<size_t>(written) * ch,
                                   static_cast<int32_t>(length - written));
    if (made == 0) break;
    written += made;
  }
  out.resize(static_cast<size_t>(written) * ch);
  return out;
}
