#include "media/sound/sound_resample.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/angles.h"
#include "core/load_stop.h"

namespace {

constexpr int32_t kZeroCrossings = 24;
constexpr int32_t kSteps = 512;  // kernel table entries per zero crossing
constexpr double kBeta = 8.0;
constexpr double kRolloff = 0.91;
// At most this many weights are kept per converter (1 MB).
constexpr int64_t kMaxPhaseTable = 1 << 18;
// Taps are summed eight at a time; the rows of history keep this many
// frames of room past the last one for the last group.
constexpr int32_t kLanes = 8;
// Frames of room beyond the reach and one output step, so that compaction
// is rare.
constexpr int64_t kSlack = 256;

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
      const double sinc = j == 0 ? 1.0 : std::sin(kPi * u) / (kPi * u);
      t[static_cast<size_t>(j)] = static_cast<float>(window * sinc);
    }
    return t;
  }();
  return table;
}

int16_t ToSample(float v) {
  const float c = std::clamp(v, -32768.0f, 32767.0f);
  return static_cast<int16_t>(c + (c >= 0.0f ? 0.5f : -0.5f));  // to the nearest, halves away
}

// The sum of `taps` (a multiple of 8) products, in eight lanes.
float Dot(const float* __restrict x, const float* __restrict w, int32_t taps) {
  float lane[kLanes] = {};
  for (const float* end = x + taps; x != end; x += kLanes, w += kLanes)
    for (size_t k = 0; k < kLanes; ++k) lane[k] += x[k] * w[k];
  return ((lane[0] + lane[1]) + (lane[2] + lane[3])) + ((lane[4] + lane[5]) + (lane[6] + lane[7]));
}

}  // namespace

void cSincResampler::Reset(int32_t from, int32_t to, int32_t channels) {
  m_nFrom = from > 0 ? from : 1;
  m_nTo = to > 0 ? to : 1;
  m_nChannels = std::clamp(channels, 1, 2);
  m_nIndex = 0;
  m_nPhase = 0;
  m_History.clear();
  m_nCapacity = 0;
  m_nHeld = 0;
  Prepare();
  // Silence before the first frame, as far back as the filter reaches.
  std::fill(m_History.begin(), m_History.end(), 0.0f);
  m_nFirst = -static_cast<int64_t>(m_nHalf);
  m_nHeld = m_nHalf;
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
    Reserve(m_nHeld + more + kLanes, more);
    m_nFirst -= more;
    m_nHeld += more;
  }
}

void cSincResampler::Reserve(int64_t frames, int64_t front) {
  // Rows of the new capacity, the held frames moved `front` frames on and
  // silence before them.
  const int64_t capacity = std::max(m_nCapacity, frames);
  if (capacity == m_nCapacity && front == 0) return;
  std::vector<float> rows(static_cast<size_t>(capacity * m_nChannels), 0.0f);
  for (int64_t c = 0; c < m_nChannels && m_nCapacity > 0; ++c) {
    const float* src = m_History.data() + c * m_nCapacity;
    std::copy(src, src + m_nHeld, rows.data() + c * capacity + front);
  }
  m_History = std::move(rows);
  m_nCapacity = capacity;
}

void cSincResampler::Prepare() {
  if (m_nFrom == m_nTo) {
    m_dCutoff = 1.0;
    m_nHalf = 0;
  } else {
    m_dCutoff = kRolloff * std::min(1.0, static_cast<double>(m_nTo) / m_nFrom);
    m_nHalf = static_cast<int32_t>(std::ceil(kZeroCrossings / m_dCutoff));
  }
  m_nTaps = (2 * m_nHalf + kLanes - 1) / kLanes * kLanes;
  const int64_t step = (static_cast<int64_t>(m_nFrom) + m_nTo - 1) / m_nTo;
  Reserve(m_nTaps + step + kSlack + kLanes, 0);
  m_Weights.assign(static_cast<size_t>(m_nTaps), 0.0f);
  m_PhaseTable.clear();
  m_bOnGrid = false;
  if (m_nHalf > 0) {
    m_nPhaseStep = std::gcd(m_nFrom, m_nTo);
    m_nPhases = m_nTo / m_nPhaseStep;
    m_nSlotStep = m_nFrom / m_nPhaseStep;
    if (m_nPhases * m_nTaps <= kMaxPhaseTable) {
      m_PhaseTable.resize(static_cast<size_t>(m_nPhases * m_nTaps));
      for (int64_t p = 0; p < m_nPhases; ++p)
        Weights(p * m_nPhaseStep, m_PhaseTable.data() + static_cast<size_t>(p * m_nTaps));
      // Every remainder stays a multiple of the step once one is.
      m_bOnGrid = m_nPhase % m_nPhaseStep == 0;
      m_nSlot = m_nPhase / m_nPhaseStep;
    }
  }
}

void cSincResampler::Weights(int64_t phase, float* out) const {
  // Taps n = index - half + 1 .. index + half, at a distance d = t - n from
  // the instant; the kernel is looked up at |d| x cutoff zero crossings.
  // The taps that round the count up to the lanes weigh nothing.
  const std::vector<float>& kernel = Kernel();
  const double frac = static_cast<double>(phase) / m_nTo;
  const double scale = m_dCutoff * kSteps;
  const double limit = static_cast<double>(kZeroCrossings) * kSteps;
  for (int32_t j = 0; j < m_nTaps; ++j) {
    const double d = frac + static_cast<double>(m_nHalf - 1 - j);
    const double x = std::fabs(d) * scale;
    float w = 0.0f;
    if (j < 2 * m_nHalf && x < limit) {
      const size_t i = static_cast<size_t>(x);
      const float f = static_cast<float>(x - static_cast<double>(i));
      w = kernel[i] + f * (kernel[i + 1] - kernel[i]);
    }
    out[j] = w * static_cast<float>(m_dCutoff);
  }
}

void cSincResampler::Compact() {
  // Keep only what the next output instant can reach.
  const int64_t keepFrom = std::max(m_nFirst, m_nIndex - m_nHalf + 1);
  const int64_t drop = std::min<int64_t>(keepFrom - m_nFirst, m_nHeld);
  if (drop <= 0) return;
  for (int64_t c = 0; c < m_nChannels; ++c) {
    float* row = m_History.data() + c * m_nCapacity;
    std::copy(row + drop, row + m_nHeld, row);
  }
  m_nFirst += drop;
  m_nHeld -= static_cast<int32_t>(drop);
}

void cSincResampler::Append(const int16_t* frame) {
  if (m_nHeld + 1 + kLanes > m_nCapacity) {
    Compact();
    if (m_nHeld + 1 + kLanes > m_nCapacity) Reserve(2 * (m_nHeld + 1 + kLanes), 0);
  }
  for (int64_t c = 0; c < m_nChannels; ++c)
    m_History[static_cast<size_t>(c * m_nCapacity + m_nHeld)] = frame[c];
  ++m_nHeld;
}

void cSincResampler::Filter(int16_t* out) {
  const float* w = m_Weights.data();
  if (m_bOnGrid) {
    w = m_PhaseTable.data() + static_cast<size_t>(m_nSlot * m_nTaps);
  } else {
    Weights(m_nPhase, m_Weights.data());
  }
  const int64_t first = m_nIndex - m_nHalf + 1 - m_nFirst;
  for (int64_t c = 0; c < m_nChannels; ++c)
    out[c] = ToSample(Dot(m_History.data() + c * m_nCapacity + first, w, m_nTaps));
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
    while (m_nPhase >= m_nTo) {
      m_nPhase -= m_nTo;
      ++m_nIndex;
    }
    if (m_bOnGrid) {
      m_nSlot += m_nSlotStep;
      while (m_nSlot >= m_nPhases) m_nSlot -= m_nPhases;
    }
  }
  return written;
}

std::vector<int16_t> ResampleAll(const std::vector<int16_t>& in, int32_t channels, int32_t from,
                                 int32_t to) {
  channels = std::clamp(channels, 1, 2);
  const size_t ch = static_cast<size_t>(channels);
  const int64_t frames = static_cast<int64_t>(in.size() / ch);
  if (from == to || frames == 0 || from <= 0 || to <= 0)
    return std::vector<int16_t>(
        in.begin(), in.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(frames) * ch));
  const int64_t length = (frames * to + from - 1) / from;
  std::vector<int16_t> out(static_cast<size_t>(length) * ch);
  cSincResampler r(from, to, channels);
  int32_t used = 0;
  int64_t written = 0;
  int64_t at = 0;
  while (at < frames && written < length) {
    // A close stops a long conversion between its pieces; nothing of it is
    // kept.
    if (CloseStopsLoad()) return {};
    const int32_t piece = static_cast<int32_t>(std::min<int64_t>(frames - at, 1 << 18));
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
