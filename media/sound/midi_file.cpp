#include "media/sound/midi_file.h"

#include <cstdio>
#include <new>
#include <queue>

#include "core/report.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"

int32_t WriteVarLen(uint8_t* out, uint32_t value) {
  if (value > kMaxVarLen) return 0;
  uint8_t groups[4];
  int32_t n = 0;
  do {
    groups[n++] = static_cast<uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  for (int32_t i = 0; i < n; ++i)
    out[i] = static_cast<uint8_t>(groups[n - 1 - i] | (i + 1 < n ? 0x80 : 0));
  return n;
}

int32_t ReadVarLen(const uint8_t* bytes, size_t available, uint32_t& value) {
  uint32_t v = 0;
  for (int32_t i = 0; i < 4; ++i) {
    if (static_cast<size_t>(i) >= available) return 0;
    v = (v << 7) | (bytes[i] & 0x7Fu);
    if ((bytes[i] & 0x80) == 0) {
      value = v;
      return i + 1;
    }
  }
  return 0;
}

namespace {

using Bytes = std::vector<uint8_t>;
using Track = std::vector<MIDIEVENTREC>;

// A byte of the file, 0 past its end (the file is read into a zero-filled
// block, so the header checks read zeros there).
uint8_t At(const Bytes& b, size_t i) { return i < b.size() ? b[i] : 0; }
uint32_t Be32(const Bytes& b, size_t i) {
  return static_cast<uint32_t>(At(b, i)) << 24 | static_cast<uint32_t>(At(b, i + 1)) << 16 |
         static_cast<uint32_t>(At(b, i + 2)) << 8 | At(b, i + 3);
}
bool IsId(const Bytes& b, size_t i, const char* id) {
  for (size_t k = 0; k < 4; ++k)
    if (At(b, i + k) != static_cast<uint8_t>(id[k])) return false;
  return true;
}

// The place where a track stops making sense: the file is refused there.
struct Damage {
  size_t at = 0;
};

// Reads one track's events from `start` up to `end`, until FF 2F 00 or the
// end (a track without its end event ends there).  A data byte keeps the
// last channel status of the track (running status; none at the start);
// sysex and meta events leave it as it was.  Returns the track's end time.
bool ReadTrack(const Bytes& b, size_t start, size_t end, Track& events, uint64_t& endTime,
                size_t& next, Damage& damage) {
  size_t p = start;
  uint64_t time = 0;
  uint8_t running = 0;
  auto fail = [&](size_t at) {
    damage.at = at;
    return false;
  };
  while (p < end) {
    uint32_t delta = 0;
    const int32_t n = ReadVarLen(b.data() + p, end - p, delta);
    if (n == 0) return fail(p);
    p += static_cast<size_t>(n);
    time += delta;
    if (p >= end) return fail(p);
    uint8_t status = b[p];
    if ((status & 0x80) != 0) {
      ++p;
    } else {
      if (running == 0) return fail(p);
      status = running;
    }
    MIDIEVENTREC e;
    e.nTime = time;
    e.bStatus = status;
    if (status < 0xF0) {
      running = status;
      const uint32_t need = (status & 0xE0) == 0xC0 ? 1 : 2;
      if (end - p < need) return fail(p);
      for (uint32_t k = 0; k < need; ++k)
        if ((b[p + k] & 0x80) != 0) return fail(p + k);
      e.nData = static_cast<uint32_t>(p);
      e.nLength = need;
      p += need;
    } else if (status == 0xF0 || status == 0xF7 || status == 0xFF) {
      if (status == 0xFF) {
        if (p >= end) return fail(p);
        e.bMetaType = b[p++];
      }
      uint32_t length = 0;
      const int32_t m = ReadVarLen(b.data() + p, end - p, length);
      if (m == 0) return fail(p);
      p += static_cast<size_t>(m);
      if (end - p < length) return fail(p);
      e.nData = static_cast<uint32_t>(p);
      e.nLength = length;
      p += length;
      if (status == 0xFF && e.bMetaType == 0x2F) break;  // end of track, not kept
    } else {
      return fail(p - 1);  // system common and real-time bytes have no place in a file
    }
    events.push_back(e);
  }
  endTime = time;
  next = p;
  return true;
}

// Every track of the file (chunks other than "MTrk" are skipped), then one
// end event at the latest end time appended to the last track.
bool ParseTrack(const Bytes& b, std::vector<Track>& tracks, Damage& damage) {
  const uint32_t count = static_cast<uint32_t>(At(b, 10)) << 8 | At(b, 11);
  if (count == 0) {
    damage.at = 10;
    return false;
  }
  size_t pos = 14;
  uint64_t latest = 0;
  for (uint32_t t = 0; t < count; ++t) {
    uint64_t declaredEnd = 0;
    for (;;) {
      if (pos + 8 > b.size()) {
        damage.at = pos;
        return false;
      }
      declaredEnd = pos + 8 + static_cast<uint64_t>(Be32(b, pos + 4));
      if (IsId(b, pos, "MTrk")) break;
      if (declaredEnd > b.size()) {
        damage.at = pos;
        return false;
      }
      pos = static_cast<size_t>(declaredEnd);
    }
    const size_t start = pos + 8;
    const size_t end = declaredEnd < b.size() ? static_cast<size_t>(declaredEnd) : b.size();
    tracks.emplace_back();
    uint64_t endTime = 0;
    size_t next = 0;
    if (!ReadTrack(b, start, end, tracks.back(), endTime, next, damage)) return false;
    if (endTime > latest) latest = endTime;
    // The next track starts where this one's chunk ends; when its stored
    // length runs past the file, right after its end event.
    pos = declaredEnd <= b.size() ? static_cast<size_t>(declaredEnd) : next;
  }
  MIDIEVENTREC end;
  end.nTime = latest;
  end.bStatus = 0xFF;
  end.bMetaType = 0x2F;
  tracks.back().push_back(end);
  return true;
}

// One list in time order: again and again the next event of the track
// whose next event is earliest; among equal times the lowest track first.
Track MergeTracks(const std::vector<Track>& tracks) {
  struct Head {
    uint64_t time;
    size_t track;
    size_t index;
    bool operator>(const Head& o) const {
      return time != o.time ? time > o.time : track > o.track;
    }
  };
  std::priority_queue<Head, std::vector<Head>, std::greater<Head>> heads;
  size_t total = 0;
  for (size_t t = 0; t < tracks.size(); ++t) {
    total += tracks[t].size();
    if (!tracks[t].empty()) heads.push({tracks[t][0].nTime, t, 0});
  }
  Track merged;
  merged.reserve(total);
  while (!heads.empty()) {
    const Head h = heads.top();
    heads.pop();
    merged.push_back(tracks[h.track][h.index]);
    if (h.index + 1 < tracks[h.track].size())
      heads.push({tracks[h.track][h.index + 1].nTime, h.track, h.index + 1});
  }
  return merged;
}

void PutVarLen(Bytes& out, uint32_t value) {
  uint8_t v[4];
  const int32_t n = WriteVarLen(v, value);
  out.insert(out.end(), v, v + n);
}

// The image from the merged list.  A gap longer than a delta can hold is
// bridged by empty text events, which the player skips over in time.
Bytes BuildFormat0(const Bytes& file, const Track& events) {
  Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, At(file, 12), At(file, 13),
               'M', 'T', 'r', 'k', 0, 0, 0, 0};
  uint64_t last = 0;
  for (const MIDIEVENTREC& e : events) {
    uint64_t delta = e.nTime - last;
    last = e.nTime;
    while (delta > kMaxVarLen) {
      PutVarLen(out, kMaxVarLen);
      out.insert(out.end(), {0xFF, 0x01, 0x00});
      delta -= kMaxVarLen;
    }
    PutVarLen(out, static_cast<uint32_t>(delta));
    out.push_back(e.bStatus);
    if (e.bStatus == 0xFF) out.push_back(e.bMetaType);
    if (e.bStatus >= 0xF0) PutVarLen(out, e.nLength);
    if (e.nLength != 0) out.insert(out.end(), file.begin() + e.nData, file.begin() + e.nData + e.nLength);
  }
  const uint32_t length = static_cast<uint32_t>(out.size() - kMidiImageHeader);
  for (int k = 0; k < 4; ++k) out[18 + static_cast<size_t>(k)] = static_cast<uint8_t>(length >> (24 - 8 * k));
  return out;
}

// The tracks read, merged and written as one; empty after the report line
// of a damaged file.
Bytes ConvertToFormat0(const Bytes& b, const char* name) {
  std::vector<Track> tracks;
  Damage damage;
  try {
    if (!ParseTrack(b, tracks, damage)) {
      ReportPrintfDebug("Midi %s Init %s(%zu)", name, "データが壊れています"_sj, damage.at);
      return {};
    }
    return BuildFormat0(b, MergeTracks(tracks));
  } catch (const std::bad_alloc&) {
    ReportPrintfDebug("Midi %s Init %s", name, "メモリが不足しています"_sj);
    return {};
  }
}

}  // namespace

std::vector<uint8_t> cMidiFile::Validate(const std::vector<uint8_t>& b, const std::string& name) {
  const char* n = name.c_str();
  if (!IsId(b, 0, "MThd")) {
    ReportPrintfDebug("Midi %s Init %s(4)", n, "標準MIDIでない"_sj);
    return {};
  }
  if (Be32(b, 4) != 6) {
    ReportPrintfDebug("Midi %s Init %s(6)", n, "標準MIDIでない"_sj);
    return {};
  }
  const uint32_t format = static_cast<uint32_t>(At(b, 8)) << 8 | At(b, 9);
  if (format == 2) {
    ReportPrintfDebug("Midi %s Init %s", n, "対応フォーマットが2でない"_sj);
    return {};
  }
  if (format > 2) {
    ReportPrintfDebug("Midi %s Init %s", n, "対応フォーマットが0または1でない"_sj);
    return {};
  }
  if (!IsId(b, 14, "MTrk")) {
    ReportPrintfDebug("Midi %s Init %s(4)", n, "標準MIDIでない"_sj);
    return {};
  }
  return ConvertToFormat0(b, n);
}

cMidiFile::cMidiFile(const std::string& file) { ReadFile(file); }
cMidiFile::~cMidiFile() = default;

int32_t cMidiFile::TrackEnd() const {
  if (m_Image.size() < static_cast<size_t>(kMidiImageHeader)) return 0;
  return kMidiImageHeader + static_cast<int32_t>(Be32(m_Image, 18));
}

void cMidiFile::ReadFile(const std::string& file) {
  m_strName = file;
  m_Image.clear();
  std::FILE* f = host::OpenFile(file, "rb");
  if (f == nullptr) {
    ReportPrintfDebug("Midi %s Create %s", file.c_str(), "ファイルが開けません"_sj);
    return;
  }
  Bytes bytes;
  bool tooBig = false;
  bool noMemory = false;
  unsigned char block[8192];
  try {
    for (;;) {
      const size_t got = std::fread(block, 1, sizeof block, f);
      if (got == 0) break;
      if (bytes.size() + got > kMaxMidiFileBytes) {
        tooBig = true;
        break;
      }
      bytes.insert(bytes.end(), block, block + got);
    }
  } catch (const std::bad_alloc&) {
    noMemory = true;
  }
  std::fclose(f);
  if (tooBig || noMemory) {
    ReportPrintfDebug("Midi %s Init %s", file.c_str(),
                      tooBig ? "ファイルが大きすぎます"_sj : "メモリが不足しています"_sj);
    return;
  }
  m_Image = Validate(bytes, file);
}
