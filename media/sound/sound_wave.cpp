#include "media/sound/sound_wave.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <utility>

#include "core/le_bytes.h"
#include "core/load_stop.h"
#include "core/report.h"
#include "media/sound/sound_resample.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"

namespace {

// Each follows the file's name.
constexpr const char* kTextNotRiff = " の読み込みに失敗しました…\n不正なファイルです。"_sj;
constexpr const char* kTextBadFormat =
    " の読み込みに失敗しました…\n対応していない形式か、不正なwavファイルです。\n"_sj
    "本ソフトではPCM形式のみ再生できます。"_sj;
constexpr const char* kTextNotPcm =
    " の読み込みに失敗しました…\nPCM形式以外の形式です。\n本ソフトではPCM形式のみ再生できます。"_sj;

constexpr uint32_t FourCC(const char (&s)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[0])) |
         static_cast<uint32_t>(static_cast<uint8_t>(s[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[3])) << 24;
}


struct Chunk {
  uint32_t size = 0;
  uint64_t data = 0;  // file offset of the chunk's data
  uint64_t next = 0;  // file offset of the chunk after it (word-aligned)
};

// The open file, read at offsets; every offset is checked against its size.
class RiffFile {
 public:
  explicit RiffFile(std::FILE* f) : f_(f) {
    if (std::fseek(f_, 0, SEEK_END) == 0) {
      const long end = std::ftell(f_);
      size_ = end > 0 ? static_cast<uint64_t>(end) : 0;
    }
  }
  ~RiffFile() { std::fclose(f_); }
  RiffFile(const RiffFile&) = delete;
  RiffFile& operator=(const RiffFile&) = delete;

  uint64_t Size() const { return size_; }

  // Bytes read at `pos`, fewer than `n` at the end of the file.
  size_t ReadAt(uint64_t pos, void* out, size_t n) {
    if (pos >= size_) return 0;
    if (std::fseek(f_, static_cast<long>(pos), SEEK_SET) != 0) return 0;
    return std::fread(out, 1, n, f_);
  }

  // The first chunk called `id` among the chunks from `from` up to `end`;
  // with `form`, only a chunk whose data begins with that form type.
  bool Find(uint64_t from, uint64_t end, uint32_t id, uint32_t form, Chunk& out) {
    uint64_t pos = from;
    while (pos + 8 <= end) {
      uint8_t head[12];
      const size_t got = ReadAt(pos, head, form != 0 ? 12 : 8);
      if (got < 8) return false;
      const uint32_t size = Le32(head + 4);
      if (Le32(head) == id && (form == 0 || (got == 12 && Le32(head + 8) == form))) {
        out.size = size;
        out.data = pos + 8;
        out.next = pos + 8 + size + (size & 1u);
        return true;
      }
      pos += 8 + static_cast<uint64_t>(size) + (size & 1u);
    }
    return false;
  }

 private:
  std::FILE* f_;
  uint64_t size_ = 0;
};

// The data chunk's bytes into `bytes` (sized for them), in pieces, so that
// a close asked for meanwhile can stop a long read (core/load_stop.h).
bool ReadData(RiffFile& riff, const Chunk& data, std::vector<uint8_t>& bytes) {
  constexpr size_t kPiece = size_t{4} << 20;
  for (size_t at = 0; at < bytes.size(); at += kPiece) {
    if (CloseStopsLoad()) return false;
    const size_t n = std::min(kPiece, bytes.size() - at);
    if (riff.ReadAt(data.data + at, bytes.data() + at, n) != n) return false;
  }
  return true;
}

}  // namespace

bool DSLoadWave(const std::string& file, WAVEDATA& wave, int32_t rate, uint64_t room) {
  std::FILE* f = host::OpenFile(file, "rb");
  if (f == nullptr) return false;
  RiffFile riff(f);

  Chunk form;
  if (!riff.Find(0, riff.Size(), FourCC("RIFF"), FourCC("WAVE"), form)) {
    ReportPrintfDebug("%s%s", file.c_str(), kTextNotRiff);
    return false;
  }
  // The form's chunks follow its type, up to its end or the file's.
  const uint64_t formEnd = form.data + form.size < riff.Size() ? form.data + form.size : riff.Size();

  Chunk fmt;
  if (!riff.Find(form.data + 4, formEnd, FourCC("fmt "), 0, fmt)) return false;
  uint8_t raw[18] = {};
  if (fmt.size > sizeof raw || fmt.size < 16 || riff.ReadAt(fmt.data, raw, fmt.size) < fmt.size) {
    ReportPrintfDebug("%s%s", file.c_str(), kTextBadFormat);
    return false;
  }
  WAVEFORMATEX wfx;
  wfx.wFormatTag = Le16(raw);
  wfx.nChannels = Le16(raw + 2);
  wfx.nSamplesPerSec = Le32(raw + 4);
  wfx.nAvgBytesPerSec = Le32(raw + 8);
  wfx.nBlockAlign = Le16(raw + 12);
  wfx.wBitsPerSample = Le16(raw + 14);
  wfx.cbSize = fmt.size >= 18 ? Le16(raw + 16) : 0;
  if (wfx.wFormatTag != WAVE_FORMAT_PCM) {
    ReportPrintfDebug("%s%s", file.c_str(), kTextNotPcm);
    return false;
  }

  Chunk data;
  if (!riff.Find(fmt.next, formEnd, FourCC("data"), 0, data)) return false;
  // A size of 0, one that the file does not hold (a cut file or a lying
  // header) or samples beyond the bound are refused before anything is
  // allocated.
  if (data.size == 0 || data.data + data.size > riff.Size()) return false;
  if (data.size > kMaxWaveSampleBytes) return false;
  if (IsPlayableWaveFormat(wfx) &&
      !WaveFitsBound(wfx, data.size, rate > 0 ? rate : static_cast<int32_t>(wfx.nSamplesPerSec)))
    return false;
  if (rate > 0 && ConvertedWaveBytes(wfx, data.size, rate) > room) return false;
  std::vector<uint8_t> bytes;
  try {
    bytes.resize(data.size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!ReadData(riff, data, bytes)) return false;
  wave.wfx = wfx;
  wave.lpData = std::move(bytes);
  wave.dwSize = data.size;
  return true;
}

void DSFreeWave(WAVEDATA& wave) {
  wave.lpData.clear();
  wave.lpData.shrink_to_fit();
  wave.dwSize = 0;
}

bool IsPlayableWaveFormat(const WAVEFORMATEX& wfx) {
  if (wfx.wFormatTag != WAVE_FORMAT_PCM) return false;
  if (wfx.nChannels < 1 || wfx.nChannels > 2) return false;
  if (wfx.wBitsPerSample != 8 && wfx.wBitsPerSample != 16) return false;
  if (wfx.nSamplesPerSec < 100 || wfx.nSamplesPerSec > 200000) return false;
  return wfx.nBlockAlign == wfx.nChannels * wfx.wBitsPerSample / 8;
}

namespace {

// The frames that `frames` whole frames in `wfx` become at `rate` (rounded
// up, as the resampler makes them); the format is playable and the rate
// above 0.
uint64_t ConvertedFrames(const WAVEFORMATEX& wfx, uint64_t frames, int32_t rate) {
  // Frames at most 2^32 and rates at most 2^31: the product fits.
  return (frames * static_cast<uint64_t>(rate) + wfx.nSamplesPerSec - 1) / wfx.nSamplesPerSec;
}

}  // namespace

bool WaveFitsBound(const WAVEFORMATEX& wfx, uint64_t dataBytes, int32_t rate) {
  if (!IsPlayableWaveFormat(wfx) || rate <= 0) return false;
  const uint64_t frameBytes = uint64_t{2} * wfx.nChannels;
  const uint64_t frames = dataBytes / wfx.nBlockAlign;
  const uint64_t maxFrames = kMaxWaveSampleBytes / frameBytes;
  if (frames > maxFrames) return false;
  return ConvertedFrames(wfx, frames, rate) <= maxFrames;
}

uint64_t ConvertedWaveBytes(const WAVEFORMATEX& wfx, uint64_t dataBytes, int32_t rate) {
  if (!IsPlayableWaveFormat(wfx) || rate <= 0) return 0;
  const uint64_t frames = std::min<uint64_t>(dataBytes, UINT32_MAX) / wfx.nBlockAlign;
  return ConvertedFrames(wfx, frames, rate) * 2 * wfx.nChannels;
}

bool WaveToPcm(const WAVEDATA& wave, int32_t rate, SOUNDPCM& out) {
  const WAVEFORMATEX& w = wave.wfx;
  if (!IsPlayableWaveFormat(w) || rate <= 0) return false;
  const size_t size = std::min<size_t>(wave.dwSize, wave.lpData.size());
  if (!WaveFitsBound(w, size, rate)) return false;
  const size_t frames = size / w.nBlockAlign;
  if (frames == 0) return false;
  const size_t channels = w.nChannels;
  std::vector<int16_t> samples(frames * channels);
  const uint8_t* p = wave.lpData.data();
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = w.wBitsPerSample == 8
                     ? static_cast<int16_t>((static_cast<int32_t>(p[i]) - 128) * 256)
                     : static_cast<int16_t>(Le16(p + 2 * i));
  }
  out.nChannels = static_cast<int32_t>(channels);
  // At the output rate the samples are kept as they are, without a copy.
  if (static_cast<int64_t>(w.nSamplesPerSec) == rate)
    out.vSamples = std::move(samples);
  else
    out.vSamples = ResampleAll(samples, out.nChannels, static_cast<int32_t>(w.nSamplesPerSec), rate);
  return !LoadStoppedForClose();
}
