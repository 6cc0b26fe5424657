#include "media/sound/midi_port.h"

#include <cstddef>

#include "core/le_bytes.h"

namespace {

bool IsSmpte(uint32_t division) { return (division & 0x8000u) != 0; }

}  // namespace

const char* MidiErrorText(MMRESULT result) {
  switch (result) {
    case MMSYSERR_NOERROR: return "no error";
    case MMSYSERR_INVALHANDLE: return "invalid handle";
    case MMSYSERR_INVALPARAM: return "invalid parameter";
    case MIDIERR_UNPREPARED: return "header not prepared";
    case MIDIERR_STILLPLAYING: return "buffers are still queued";
    default: return "unknown error";
  }
}

cMidiOutPort::cMidiOutPort(cMidiSink& sink, Callback callback, void* user)
    : m_Sink(sink), m_Callback(callback), m_lpUser(user) {}

void cMidiOutPort::SetRate(int32_t rate) { m_nRate = rate > 0 ? rate : 44100; }

MMRESULT cMidiOutPort::SetTimeDivision(uint32_t division) {
  if (division == 0 || division > 0xFFFF) return MMSYSERR_INVALPARAM;
  if (IsSmpte(division)) {
    const int32_t fps = -static_cast<int8_t>(division >> 8);
    if ((fps != 24 && fps != 25 && fps != 29 && fps != 30) || (division & 0xFF) == 0)
      return MMSYSERR_INVALPARAM;
  }
  m_nDivision = division;
  m_nTimeNum = 0;
  m_bHaveDue = false;
  return MMSYSERR_NOERROR;
}

MMRESULT cMidiOutPort::Prepare(MIDIHDR* h) {
  if (h == nullptr || h->lpData == nullptr || h->dwBufferLength == 0) return MMSYSERR_INVALPARAM;
  h->dwFlags |= MHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT cMidiOutPort::Unprepare(MIDIHDR* h) {
  if (h == nullptr) return MMSYSERR_INVALPARAM;
  if ((h->dwFlags & MHDR_INQUEUE) != 0) return MIDIERR_STILLPLAYING;
  h->dwFlags &= ~MHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT cMidiOutPort::Out(MIDIHDR* h) {
  if (h == nullptr || h->lpData == nullptr) return MMSYSERR_INVALPARAM;
  if ((h->dwFlags & MHDR_PREPARED) == 0) return MIDIERR_UNPREPARED;
  if ((h->dwFlags & MHDR_INQUEUE) != 0) return MIDIERR_STILLPLAYING;
  if (h->dwBytesRecorded > h->dwBufferLength) return MMSYSERR_INVALPARAM;
  if (m_nQueued >= static_cast<int32_t>(m_Queue.size())) return MIDIERR_STILLPLAYING;
  h->dwFlags = (h->dwFlags | MHDR_INQUEUE) & ~MHDR_DONE;
  m_Queue[static_cast<size_t>(m_nQueued++)] = h;
  return MMSYSERR_NOERROR;
}

MMRESULT cMidiOutPort::Restart() {
  if (m_bRunning) return MMSYSERR_NOERROR;
  if (!m_bPaused) {
    // A new pass.  Each starts at least one sample after the one before,
    // so that a piece without length cannot loop forever within a sample.
    int64_t base = m_nNow;
    if (base <= m_nBase) base = m_nBase + 1;
    m_nBase = base;
    m_nTimeNum = 0;
    m_bHaveDue = false;
  }
  m_bRunning = true;
  m_bPaused = false;
  return MMSYSERR_NOERROR;
}

MMRESULT cMidiOutPort::Pause() {
  if (m_bRunning) {
    m_bRunning = false;
    m_bPaused = true;
    m_Sink.NotesOff();
  }
  return MMSYSERR_NOERROR;
}

void cMidiOutPort::Rewind() {
  for (int32_t i = 0; i < m_nQueued; ++i) {
    MIDIHDR* h = m_Queue[static_cast<size_t>(i)];
    h->dwFlags = (h->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
    m_Queue[static_cast<size_t>(i)] = nullptr;
  }
  m_nQueued = 0;
  m_nOffset = 0;
  m_bRunning = false;
  m_bPaused = false;
  m_nTempo = kDefaultTempo;
  m_nTimeNum = 0;
  m_bHaveDue = false;
}

MMRESULT cMidiOutPort::Stop() {
  Rewind();
  m_Sink.NotesOff();
  return MMSYSERR_NOERROR;
}

MMRESULT cMidiOutPort::Reset() { return Stop(); }

bool cMidiOutPort::HeadDue(int64_t& due) {
  if (m_nQueued == 0) return false;
  if (!m_bHaveDue) {
    const MIDIHDR* h = m_Queue[0];
    if (m_nOffset + 12 > h->dwBytesRecorded) {
      due = m_nNow;  // nothing left to play: hand the buffer back now
      return true;
    }
    const uint32_t delta = Le32(h->lpData + m_nOffset);
    __int128 perTick = 0;
    __int128 divisor = 0;
    if (IsSmpte(m_nDivision)) {
      const int32_t fps = -static_cast<int8_t>(m_nDivision >> 8);
      const int32_t ticksPerFrame = static_cast<int32_t>(m_nDivision & 0xFF);
      perTick = fps == 29 ? static_cast<__int128>(m_nRate) * 1001 : m_nRate;
      divisor = static_cast<__int128>(fps == 29 ? 30000 : fps * 1000) * ticksPerFrame;
      if (fps != 29) perTick *= 1000;
    } else {
      perTick = static_cast<__int128>(m_nTempo) * m_nRate;
      divisor = static_cast<__int128>(m_nDivision) * 1000000;
    }
    m_nTimeNum += perTick * delta;
    // The divisor changes only with the division, which rewinds the time.
    m_nDue = m_nBase + static_cast<int64_t>(m_nTimeNum / divisor);
    m_bHaveDue = true;
  }
  due = m_nDue;
  return true;
}

int64_t cMidiOutPort::SamplesToNext() {
  if (!m_bRunning) return -1;
  int64_t due = 0;
  if (!HeadDue(due)) return -1;
  return due > m_nNow ? due - m_nNow : 0;
}

void cMidiOutPort::PlayDue() {
  int64_t due = 0;
  while (m_bRunning && HeadDue(due) && due <= m_nNow) PlayOne();
}

void cMidiOutPort::PlayOne() {
  MIDIHDR* h = m_Queue[0];
  const uint32_t at = m_nOffset;
  uint32_t word = 0;
  uint32_t size = 12;
  if (at + 12 <= h->dwBytesRecorded) {
    word = Le32(h->lpData + at + 8);
    if ((word & MEVT_F_LONG) != 0) size += ((word & 0xFFFFFFu) + 3u) & ~3u;
  }
  if (at + 12 > h->dwBytesRecorded || at + size > h->dwBytesRecorded) {
    // A cut event: the rest of the buffer is not played.
    word = 0;
    size = h->dwBytesRecorded - at;
  } else {
    const uint8_t kind = static_cast<uint8_t>((word >> 24) & ~0x40u);
    if (kind == MEVT_SHORTMSG) {
      const uint8_t status = static_cast<uint8_t>(word);
      if (status >= 0x80 && status < 0xF0)
        m_Sink.ShortMessage(status, static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word >> 16));
    } else if (kind == MEVT_TEMPO) {
      if ((word & 0xFFFFFFu) != 0) m_nTempo = word & 0xFFFFFFu;
    } else if (kind == MEVT_LONGMSG) {
      m_Sink.LongMessage(h->lpData + at + 12, word & 0xFFFFFFu);
    }
  }
  m_nOffset = at + size;
  m_bHaveDue = false;
  if (m_nOffset >= h->dwBytesRecorded) {
    // The buffer is done before its last event's callback arrives, so that
    // the callback may fill and queue it again.
    h->dwFlags = (h->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
    for (int32_t i = 1; i < m_nQueued; ++i) m_Queue[static_cast<size_t>(i - 1)] = m_Queue[static_cast<size_t>(i)];
    m_Queue[static_cast<size_t>(--m_nQueued)] = nullptr;
    m_nOffset = 0;
  }
  if ((word & MEVT_F_CALLBACK) != 0 && m_Callback != nullptr) {
    h->dwOffset = at;
    m_Callback(m_lpUser, MM_MOM_POSITIONCB, h);
  }
}

void cMidiOutPort::Advance(int32_t samples) {
  if (m_bRunning) m_nNow += samples;
}
