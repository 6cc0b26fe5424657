#include "media/sound/midi_synth_out.h"

#include <algorithm>

#include "core/report.h"
#include "media/sound/sound_output.h"
#include "platform/synth.h"
#include "platform/text_codec.h"

using AudioLock = std::lock_guard<std::recursive_mutex>;

cMidiSynthOut::cMidiSynthOut() = default;
cMidiSynthOut::~cMidiSynthOut() = default;

void cMidiSynthOut::MakeSynth() {
  cSoundMixer& mixer = SoundMixer();
  // Made outside the lock: loading the soundfont takes a while.
  m_bTried = true;
  std::string error;
  std::unique_ptr<hostsynth::Synth> synth = hostsynth::Synth::Create(mixer.Rate(), &error);
  if (synth != nullptr) {
    ReportPrintf("MIDI : %s", text::Utf8ToCp932(synth->SoundFont()).c_str());
  } else {
    ReportPrintf("MIDI : no synthesizer (%s); MIDI music is silent",
                 text::Utf8ToCp932(error).c_str());
  }
  AudioLock lock(mixer.Lock());
  m_Synth = std::move(synth);
}

void cMidiSynthOut::DeferOpening() {
  AudioLock lock(SoundMixer().Lock());
  if (!m_bTried) m_bDefer = true;
}

void cMidiSynthOut::OpenDeferred() {
  if (!m_bDefer) return;
  if (!m_bTried && !m_Ports.empty()) {
    MakeSynth();
    // Outside the lock, as when a port opens; the ports still wait.
    if (m_Synth != nullptr)
      for (const auto& [port, uses] : m_Waiting) m_Pins.emplace_back(port, m_Synth->PinPresets(uses));
    AudioLock lock(SoundMixer().Lock());
    if (m_Synth != nullptr) m_Synth->Reset();
    m_nTailLeft = 0;
  }
  m_Waiting.clear();
  AudioLock lock(SoundMixer().Lock());
  m_bDefer = false;
}

void cMidiSynthOut::AttachPort(cMidiOutPort* port) {
  cSoundMixer& mixer = SoundMixer();
  if (!m_bTried && !m_bDefer) MakeSynth();
  AudioLock lock(mixer.Lock());
  if (!m_bAttached) {
    mixer.AttachStream(this);
    m_bAttached = true;
  }
  port->SetRate(mixer.Rate());
  const bool alone = std::none_of(m_Ports.begin(), m_Ports.end(),
                                  [](const cMidiOutPort* p) { return p->Running(); });
  if (alone && m_Synth != nullptr) {
    m_Synth->Reset();
    m_nTailLeft = 0;
  }
  m_Ports.push_back(port);
}

void cMidiSynthOut::DetachPort(cMidiOutPort* port) {
  {
    AudioLock lock(SoundMixer().Lock());
    m_Ports.erase(std::remove(m_Ports.begin(), m_Ports.end(), port), m_Ports.end());
  }
  m_Waiting.erase(std::remove_if(m_Waiting.begin(), m_Waiting.end(),
                                 [port](const auto& w) { return w.first == port; }),
                  m_Waiting.end());
  for (auto it = m_Pins.begin(); it != m_Pins.end(); ++it) {
    if (it->first != port) continue;
    const std::vector<int32_t> presets = std::move(it->second);
    m_Pins.erase(it);
    if (m_Synth != nullptr) m_Synth->UnpinPresets(presets);
    break;
  }
}

void cMidiSynthOut::PinPresets(cMidiOutPort* port, const std::vector<hostsynth::PresetUse>& uses) {
  if (Deferring()) {
    m_Waiting.emplace_back(port, uses);
    return;
  }
  if (m_Synth == nullptr) return;
  m_Pins.emplace_back(port, m_Synth->PinPresets(uses));
}

void cMidiSynthOut::Shutdown() {
  std::unique_ptr<hostsynth::Synth> old;
  {
    AudioLock lock(SoundMixer().Lock());
    old = std::move(m_Synth);
    m_bTried = false;
    m_bDefer = false;
    m_nTailLeft = 0;
  }
  m_Pins.clear();
  m_Waiting.clear();
}

bool cMidiSynthOut::Ringing() const {
  AudioLock lock(SoundMixer().Lock());
  return m_nTailLeft > 0;
}

void cMidiSynthOut::TailRendered(bool audible, int32_t frames) {
  m_nTailLeft -= frames;
  m_nQuiet = audible ? 0 : m_nQuiet + frames;
  if (m_nQuiet >= SoundMixer().Rate() / kQuietDivisor) {
    m_nTailLeft = 0;  // died away
  } else if (m_nTailLeft <= 0) {
    m_Synth->AllSoundsOff();
    m_nTailLeft = 0;
  }
}

void cMidiSynthOut::Render(int32_t* acc, int32_t count) {
  // Positions and counts are in frames; `acc` holds two samples a frame.
  // Waiting for the synthesizer: the ports hold their places.
  if (Deferring()) return;
  const uint64_t clock = SoundMixer().Clock();
  int32_t pos = 0;
  for (;;) {
    // Send what is due now; a callback may restart a port that has already
    // been served, so go round until nothing is due at this sample.
    int64_t step = count - pos;
    bool running = false;
    for (int round = 0; round < 4; ++round) {
      m_nSendAt = clock + static_cast<uint64_t>(pos);
      for (size_t i = 0; i < m_Ports.size(); ++i) m_Ports[i]->PlayDue();
      step = count - pos;
      running = false;
      for (cMidiOutPort* p : m_Ports) {
        if (!p->Running()) continue;
        running = true;
        const int64_t next = p->SamplesToNext();
        if (next >= 0) step = std::min(step, next);
      }
      if (step > 0 || pos >= count) break;
    }
    if (pos >= count) break;
    step = std::max<int64_t>(step, 1);
    if (m_Synth != nullptr && (running || m_nTailLeft > 0)) {
      const bool audible = m_Synth->RenderAdd(acc + 2 * pos, static_cast<int32_t>(step));
      if (!running) TailRendered(audible, static_cast<int32_t>(step));
    }
    for (cMidiOutPort* p : m_Ports) p->Advance(static_cast<int32_t>(step));
    pos += static_cast<int32_t>(step);
  }
}

void cMidiSynthOut::ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) {
  if (m_Tap != nullptr)
    m_Tap(m_lpTapUser, m_nSendAt, status | static_cast<uint32_t>(data1) << 8 | static_cast<uint32_t>(data2) << 16,
          nullptr, 0);
  if (m_Synth != nullptr) m_Synth->ShortMessage(status, data1, data2);
}

void cMidiSynthOut::LongMessage(const uint8_t* bytes, uint32_t length) {
  if (m_Tap != nullptr) m_Tap(m_lpTapUser, m_nSendAt, length > 0 ? bytes[0] : 0, bytes, length);
  if (m_Synth != nullptr) m_Synth->SystemExclusive(bytes, static_cast<int32_t>(length));
}

void cMidiSynthOut::NotesOff() {
  if (m_Synth == nullptr) return;
  m_Synth->ReleaseAll();
  m_nTailLeft = static_cast<int64_t>(SoundMixer().Rate()) * kMaxTailSeconds;
  m_nQuiet = 0;
}

void cMidiSynthOut::SetTap(MidiTapFn tap, void* user) {
  AudioLock lock(SoundMixer().Lock());
  m_Tap = tap;
  m_lpTapUser = user;
}

cMidiSynthOut& MidiSynthOut() {
  // Never destroyed, like the mixer it renders into.
  static cMidiSynthOut* out = new cMidiSynthOut;
  return *out;
}

void MidiSynthShutdown() { MidiSynthOut().Shutdown(); }
