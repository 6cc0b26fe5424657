#include "media/sound/midi_stream.h"

#include <algorithm>
#include <limits>

#include "core/checked.h"
#include "core/le_bytes.h"
#include "core/paths.h"
#include "core/report.h"
#include "media/sound/midi_presets.h"
#include "media/sound/midi_synth_out.h"
#include "media/sound/sound_output.h"

namespace {

using AudioLock = std::lock_guard<std::recursive_mutex>;

void Put32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t AddTicks(uint32_t a, uint32_t b) {
  const uint64_t sum = static_cast<uint64_t>(a) + b;
  return sum > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                    : static_cast<uint32_t>(sum);
}

constexpr uint32_t kEndOfTrackWord = 0x00002FFF;

}  // namespace

cMidiStream::cMidiStream(const std::string& file) : cMidiFile(file) {
  if (HasImage()) Open();
}

cMidiStream::~cMidiStream() {
  if (m_hStream == nullptr) return;
  {
    AudioLock lock(SoundMixer().Lock());
    Log("Reset", m_hStream->Reset());
    for (MIDIHDR& h : m_Headers) Log("Unprepare", m_hStream->Unprepare(&h));
    MidiSynthOut().DetachPort(m_hStream.get());
  }
  m_hStream.reset();
}

void cMidiStream::Log(const char* what, MMRESULT result) {
  if (result != MMSYSERR_NOERROR)
    ReportPrintfDebug("Midi %s %s %s", m_strName.c_str(), what, MidiErrorText(result));
}

void cMidiStream::Open() {
  m_nCurrent = 0;
  for (size_t i = 0; i < m_Headers.size(); ++i) {
    m_Blocks[i].assign(static_cast<size_t>(m_nBufferSize), 0);
    m_Headers[i] = MIDIHDR{};
    m_Headers[i].lpData = m_Blocks[i].data();
    m_Headers[i].dwBufferLength = static_cast<uint32_t>(m_nBufferSize);
    m_Headers[i].dwUser = static_cast<uint32_t>(i);
  }
  m_hStream = std::make_unique<cMidiOutPort>(MidiSynthOut(), Callback, this);
  MidiSynthOut().AttachPort(m_hStream.get());
  // Outside the audio lock: the presets' samples are read from the font.
  MidiSynthOut().PinPresets(m_hStream.get(), FindPresetUses(m_Image));
  AudioLock lock(SoundMixer().Lock());
  const uint32_t division = static_cast<uint32_t>(m_Image[12]) << 8 | m_Image[13];
  Log("Property", m_hStream->SetTimeDivision(division));
  m_nReadPos = kMidiImageHeader;
  m_dwPendingDelta = 0;
  m_nState = MIDISTATE_STOPPED;
  OutBuffer();
}

bool cMidiStream::PutEvent(MIDIHDR& h, uint32_t delta, uint32_t word) {
  if (h.dwBytesRecorded + 12 > h.dwBufferLength) return false;
  uint8_t* e = h.lpData + h.dwBytesRecorded;
  Put32(e, delta);
  Put32(e + 4, 0);
  Put32(e + 8, word);
  h.dwBytesRecorded += 12;
  return true;
}

bool cMidiStream::PutShortEvent(MIDIHDR& h, uint32_t delta, uint32_t word) {
  return PutEvent(h, delta, word);
}

bool cMidiStream::PutLongEvent(MIDIHDR& h, uint32_t delta, const uint8_t* bytes, uint32_t length,
                               uint8_t status) {
  const uint32_t total = length + 1;  // the status byte and the data
  const uint32_t padded = (total + 3u) & ~3u;
  if (total > 0xFFFFFFu || h.dwBytesRecorded + 12 + static_cast<uint64_t>(padded) > h.dwBufferLength)
    return false;
  uint8_t* e = h.lpData + h.dwBytesRecorded;
  Put32(e, delta);
  Put32(e + 4, 0);
  Put32(e + 8, MEVT_F_LONG | total);
  e[12] = status;
  std::copy(bytes, bytes + length, e + 13);
  h.dwBytesRecorded += 12 + padded;
  return true;
}

void cMidiStream::PutMeta(uint32_t delta) { m_dwPendingDelta = delta; }

void cMidiStream::FillBuffer(int32_t b) {
  MIDIHDR& h = m_Headers[static_cast<size_t>(b & 1)];
  std::fill(h.lpData, h.lpData + h.dwBufferLength, 0);
  h.dwBytesRecorded = 0;
  const uint8_t* img = m_Image.data();
  const size_t end = static_cast<size_t>(TrackEnd());
  int64_t last = -1;  // offset of the last event written
  bool ended = false;
  while (!ended && static_cast<size_t>(m_nReadPos) < end) {
    size_t p = static_cast<size_t>(m_nReadPos);
    uint32_t delta = 0;
    const int32_t n = ReadVarLen(img + p, end - p, delta);
    if (n == 0 || p + static_cast<size_t>(n) >= end) {
      m_nReadPos = static_cast<int32_t>(end);  // our own image is never cut; stop all the same
      break;
    }
    p += static_cast<size_t>(n);
    const uint32_t ticks = AddTicks(delta, m_dwPendingDelta);
    const uint8_t status = img[p++];
    const uint32_t at = h.dwBytesRecorded;
    bool written = false;
    if (status < 0xF0) {
      const size_t need = (status & 0xE0) == 0xC0 ? 1 : 2;
      if (p + need > end) {
        m_nReadPos = static_cast<int32_t>(end);
        break;
      }
      const uint32_t word = status | static_cast<uint32_t>(img[p]) << 8 |
                            (need == 2 ? static_cast<uint32_t>(img[p + 1]) << 16 : 0);
      if (!PutEvent(h, ticks, word)) break;
      p += need;
      written = true;
    } else {
      uint8_t type = 0;
      if (status == 0xFF) type = img[p++];
      uint32_t length = 0;
      const int32_t m = p < end ? ReadVarLen(img + p, end - p, length) : 0;
      if (m == 0 || end - p - static_cast<size_t>(m) < length) {
        m_nReadPos = static_cast<int32_t>(end);
        break;
      }
      p += static_cast<size_t>(m);
      const uint8_t* data = img + p;
      if (status != 0xFF) {
        if (PutLongEvent(h, ticks, data, length, status)) {
          written = true;
        } else if (h.dwBytesRecorded == 0) {
          PutMeta(ticks);  // larger than a whole buffer: skipped, its time kept
        } else {
          break;
        }
      } else if (type == 0x51 && length == 3) {
        const uint32_t tempo = static_cast<uint32_t>(data[0]) << 16 |
                               static_cast<uint32_t>(data[1]) << 8 | data[2];
        if (!PutEvent(h, ticks, static_cast<uint32_t>(MEVT_TEMPO) << 24 | tempo)) break;
        written = true;
      } else if (type == 0x2F) {
        if (!PutShortEvent(h, ticks, MEVT_F_CALLBACK | kEndOfTrackWord)) break;
        written = true;
        ended = true;
      } else {
        PutMeta(ticks);
      }
      p += length;
    }
    if (written) {
      m_dwPendingDelta = 0;
      last = at;
    }
    m_nReadPos = static_cast<int32_t>(p);
  }
  if (last >= 0) {
    uint8_t* word = h.lpData + last + 8;
    Put32(word, Le32(word) | MEVT_F_CALLBACK);
  }
  h.dwFlags = 0;
  h.dwOffset = 0;
  std::fill(std::begin(h.dwReserved), std::end(h.dwReserved), 0u);
}

void cMidiStream::OutBuffer() {
  if (m_nReadPos >= TrackEnd()) return;
  MIDIHDR& h = m_Headers[static_cast<size_t>(m_nCurrent)];
  if ((h.dwFlags & MHDR_INQUEUE) != 0) return;
  FillBuffer(m_nCurrent);
  Log("Prepare", m_hStream->Prepare(&h));
  Log("Out", m_hStream->Out(&h));
  m_nCurrent ^= 1;
}

void cMidiStream::Restart(int32_t loop) {
  if (m_hStream == nullptr) return;
  AudioLock lock(SoundMixer().Lock());
  m_bLoop = loop;
  if (m_nState == MIDISTATE_PLAYING) return;
  Log("Restart", m_hStream->Restart());
  const bool resumed = m_nState == MIDISTATE_PAUSED;
  m_nState = MIDISTATE_PLAYING;
  if (!resumed && m_nReadPos < TrackEnd()) OutBuffer();
}

void cMidiStream::Stop(int32_t pause) {
  if (m_hStream == nullptr) return;
  AudioLock lock(SoundMixer().Lock());
  if (pause == 0) {
    Log("Stop", m_hStream->Stop());
    m_nState = MIDISTATE_STOPPED;
    m_nReadPos = kMidiImageHeader;
    m_dwPendingDelta = 0;
    OutBuffer();
  } else if (m_nState == MIDISTATE_PLAYING) {
    Log("Pause", m_hStream->Pause());
    m_nState = MIDISTATE_PAUSED;
  }
}

void cMidiStream::Callback(void* user, uint32_t message, MIDIHDR* header) {
  if (message != MM_MOM_POSITIONCB || header == nullptr) return;
  auto* self = static_cast<cMidiStream*>(user);
  const uint32_t word = Le32(header->lpData + header->dwOffset + 8);
  // The end of the piece is the short message FF 2F 00 itself; a tempo or
  // a long event whose low 24 bits happen to read 2FFF is not.
  if ((word & ~MEVT_F_CALLBACK) == kEndOfTrackWord) {
    self->Stop(0);
    if (self->m_bLoop != 0) self->Restart(1);
  } else if (self->m_nReadPos < self->TrackEnd()) {
    self->OutBuffer();
  }
}

void cMidiPlayerList::Resize(int32_t channels) {
  m_Players.resize(static_cast<size_t>(std::max(channels, 0)));
}

void cMidiPlayerList::Clear() { m_Players.clear(); }

cMidiStream* cMidiPlayerList::Player(int32_t channel) const {
  if (channel < 0 || channel >= Size()) return nullptr;
  return m_Players[static_cast<size_t>(channel)].get();
}

int32_t cMidiPlayerList::Play(int32_t channel, const std::string& file, int32_t loop) {
  StopAll(1);
  for (auto& p : m_Players) p.reset();
  std::string ext;
  if (GetExtension(ext, file) == 0 || ext != "mid") return 0;
  if (m_Players.empty()) return 0;
  std::unique_ptr<cMidiStream>& slot = CheckedAt(m_Players, channel);
  slot = std::make_unique<cMidiStream>(file);
  if (!slot->HasImage()) return 0;
  slot->Restart(loop);
  return 1;
}

void cMidiPlayerList::StopAll(int32_t pause) {
  for (auto& p : m_Players)
    if (p != nullptr) p->Stop(pause);
}
