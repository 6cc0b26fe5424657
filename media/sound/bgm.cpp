#include "media/sound/bgm.h"

#include <algorithm>

#include "core/checked.h"
#include "core/paths.h"
#include "core/report.h"
#include "media/sound/sound_output.h"
#include "platform/cp932_literal.h"

namespace {

const char* const kDefaultOgg[kDefaultBgmTracks] = {"bgm\\Title.ogg", "bgm\\WorldMap.ogg",
                                                     "bgm\\Challenge.ogg", "bgm\\Option.ogg",
                                                     "bgm\\Stage.ogg"};
const char* const kDefaultMidi[kDefaultBgmTracks] = {"bgm\\Title.mid", "bgm\\WorldMap.mid",
                                                      "bgm\\Challenge.mid", "bgm\\Option.mid",
                                                      "bgm\\Stage.mid"};

bool SameExtension(const std::string& ext, const char* want) {
  if (ext.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    char c = ext[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != want[i]) return false;
  }
  return true;
}

std::string Limited(std::string path, size_t maxBytes) {
  TruncateText(path, maxBytes);
  return path;
}

}  // namespace

BGMPATHTABLE g_BgmOggPaths(kDefaultOgg, kDefaultOgg + kDefaultBgmTracks);
BGMPATHTABLE g_BgmMidiPaths(kDefaultMidi, kDefaultMidi + kDefaultBgmTracks);
cBgm g_BgmPlayer;

void ResetDefaultBgmTables() {
  g_BgmOggPaths.assign(kDefaultOgg, kDefaultOgg + kDefaultBgmTracks);
  g_BgmMidiPaths.assign(kDefaultMidi, kDefaultMidi + kDefaultBgmTracks);
}

cBgm::~cBgm() { Release(); }

int32_t cBgm::Init(int32_t channels, BGMPATHTABLE* oggPaths, BGMPATHTABLE* midiPaths,
                   int32_t tracks) {
  if (m_bReady != 0) Release();
  m_MidiPlayers.Clear();
  if (m_Vox.Init() == 0) {
    DebugLogPrintf("%s", "m_Vox.Init失敗！"_sj);
    return 0;
  }
  m_bReady = 1;
  if (!m_bHoldsOutput) {
    SoundOutputAcquire();
    m_bHoldsOutput = true;
  }
  SetChannels(channels);
  m_lpOggPaths = oggPaths;
  m_lpMidiPaths = midiPaths;
  // A track needs a row in both tables.
  size_t limit = 0;
  if (oggPaths != nullptr && midiPaths != nullptr) limit = std::min(oggPaths->size(), midiPaths->size());
  m_vTrackKind.assign(std::min<size_t>(static_cast<size_t>(std::max(tracks, 0)), limit),
                      BGMKIND_UNKNOWN);
  return 1;
}

int32_t cBgm::SetChannels(int32_t n) {
  // Channels are few; a count beyond reason is a data fault, kept small.
  n = std::clamp(n, 0, 64);
  m_MidiPlayers.Resize(n);
  m_Vox.Create(n);
  m_vChannelPlays.assign(static_cast<size_t>(n), BGMPLAY_NONE);
  return 1;
}

int32_t cBgm::SetTrack(int32_t track, const std::string& path) {
  if (m_bReady == 0) return 1;
  if (m_vTrackKind.empty() || m_lpOggPaths == nullptr || m_lpMidiPaths == nullptr) return 0;
  int32_t& kind = CheckedAt(m_vTrackKind, track);
  std::string& ogg = CheckedAt(*m_lpOggPaths, track);
  std::string& midi = CheckedAt(*m_lpMidiPaths, track);
  std::string ext;
  if (GetExtension(ext, path) == 0) {
    ogg.clear();
    midi.clear();
    kind = BGMKIND_UNKNOWN;
    return 0;
  }
  if (SameExtension(ext, "mid")) {
    std::string changed;
    ChangeExtension(changed, path, "mid");
    midi = Limited(changed, 263);
    kind = BGMKIND_MIDI;
    return 1;
  }
  if (SameExtension(ext, "ogg")) {
    ogg = Limited(path, 259);
    kind = BGMKIND_OGG;
    return 1;
  }
  ogg = Limited(path, 259);
  midi = Limited(path, 263);
  kind = BGMKIND_UNKNOWN;
  return 0;
}

int32_t cBgm::Play(int32_t channel, int32_t track, int32_t loop, int32_t stopMode, int32_t force) {
  if (m_bReady == 0 || (track == m_nCurrentTrack && force == 0)) return 1;
  m_nCurrentTrack = track;
  if (!m_vTrackKind.empty() && !m_vChannelPlays.empty()) {
    const int32_t kind = CheckedAt(m_vTrackKind, track);
    const std::string& ogg = CheckedAt(*m_lpOggPaths, track);
    const std::string& midi = CheckedAt(*m_lpMidiPaths, track);
    int32_t& plays = CheckedAt(m_vChannelPlays, channel);
    if (kind != BGMKIND_MIDI && m_Vox.Play(channel, ogg, loop) != 0) {
      plays = BGMPLAY_OGG;
      m_MidiPlayers.StopAll(stopMode);
      return 1;
    }
    if (kind != BGMKIND_OGG && m_MidiPlayers.Play(channel, midi, loop) != 0) {
      plays = BGMPLAY_MIDI;
      m_Vox.Stop();
      return 1;
    }
    plays = BGMPLAY_NONE;
  }
  m_nCurrentTrack = -1;
  m_Vox.Stop();
  m_MidiPlayers.StopAll(0);
  return 0;
}

void cBgm::Stop() {
  if (m_bReady == 0) return;
  m_MidiPlayers.StopAll(0);
  m_Vox.Stop();
}

void cBgm::Release() {
  m_MidiPlayers.Clear();
  m_Vox.Release();
  m_bReady = 0;
  m_nCurrentTrack = -1;
  std::fill(m_vChannelPlays.begin(), m_vChannelPlays.end(), BGMPLAY_NONE);
  if (m_bHoldsOutput) {
    m_bHoldsOutput = false;
    SoundOutputRelease();
  }
}
