#pragma once
// The music player: one piece of background music per channel (the game
// uses one) from a small table of tracks.  A track is an Ogg Vorbis file
// (the Ogg side, media/sound/bgm_vox.h) or a standard MIDI file (media/
// sound/midi_stream.h); a track of unknown kind is tried as Ogg first and
// as MIDI second.  Starting one side on a channel stops the other.
//
// Every call comes from the program's thread.  While the player is not
// ready every operation does nothing and reports success.
#include <cstdint>
#include <string>
#include <vector>

#include "media/sound/bgm_vox.h"
#include "media/sound/midi_stream.h"

constexpr int32_t BGMKIND_UNKNOWN = 0;  // try Ogg, then MIDI
constexpr int32_t BGMKIND_OGG = 1;
constexpr int32_t BGMKIND_MIDI = 2;

constexpr int32_t BGMPLAY_NONE = 0;
constexpr int32_t BGMPLAY_OGG = 1;
constexpr int32_t BGMPLAY_MIDI = 2;

// Track tables: a path per track (Ogg paths up to 259 bytes, MIDI paths up
// to 263).
using BGMPATHTABLE = std::vector<std::string>;

// The default tables: 0 title, 1 world map, 2 challenge, 3 option scene,
// 4 stage ("bgm\Title.ogg" and "bgm\Title.mid" and so on).  SetTrack
// rewrites their entries; they keep them across a new Init.
extern BGMPATHTABLE g_BgmOggPaths;
extern BGMPATHTABLE g_BgmMidiPaths;
constexpr int32_t kDefaultBgmTracks = 5;
// Tests: the default tables as they were at start.
void ResetDefaultBgmTables();

class cBgm {
 public:
  cBgm() = default;
  ~cBgm();
  cBgm(const cBgm&) = delete;
  cBgm& operator=(const cBgm&) = delete;

  // Makes the player ready with `channels` channels over the two tables
  // and `tracks` tracks of unknown kind (no more than the tables hold).
  // 0, with the player left not ready, when the Ogg library cannot be used
  // (debug log "m_Vox.Init失敗！").
  int32_t Init(int32_t channels, BGMPATHTABLE* oggPaths, BGMPATHTABLE* midiPaths, int32_t tracks);
  int32_t SetChannels(int32_t n);
  // By the path's extension (any case): "mid" sets the track's MIDI path
  // to the path with the extension written "mid" (kind MIDI, 1); "ogg" its
  // Ogg path (kind Ogg, 1); another extension sets both paths (kind
  // unknown, 0); none empties both (kind unknown, 0).
  int32_t SetTrack(int32_t track, const std::string& path);
  // Plays the track on the channel: 1 when something plays (or the track
  // is the current one and `force` is 0), 0 when neither side could play
  // it (the music then stops).  Starting Ogg stops (stop mode 0) or
  // pauses (1) the MIDI players.
  int32_t Play(int32_t channel, int32_t track, int32_t loop, int32_t stopMode, int32_t force);
  // Stops (and rewinds) every MIDI player and the current Ogg player.
  void Stop();
  // Destroys every player and unloads the Ogg library; not ready.
  void Release();

  int32_t m_bReady = 0;
  cVox m_Vox;
  BGMPATHTABLE* m_lpOggPaths = nullptr;
  cMidiPlayerList m_MidiPlayers;
  BGMPATHTABLE* m_lpMidiPaths = nullptr;
  int32_t m_nCurrentTrack = -1;
  std::vector<int32_t> m_vTrackKind;
  std::vector<int32_t> m_vChannelPlays;

 private:
  bool m_bHoldsOutput = false;
};

extern cBgm g_BgmPlayer;
