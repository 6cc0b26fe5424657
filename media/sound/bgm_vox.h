#pragma once
// The Ogg side of the music player: player objects made by the Ogg player
// library's entry point `CreateVox`, one per music channel, of which at most
// one plays at a time.
#include <cstdint>
#include <string>
#include <vector>

// A player object.  Each call takes the player as its only implicit
// argument; play starts the music and returns at once.
class IVoxPlayer {
 public:
  virtual bool Load(const std::string& path) = 0;  // true on success
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Reset() = 0;  // prepares the player; called before each load
  // Loop count: kVoxLoopEndless loops for ever, 0 plays once, n plays n
  // more times.
  virtual void SetLoop(int32_t count) = 0;
  virtual void Destroy() = 0;

 protected:
  virtual ~IVoxPlayer() = default;
};

constexpr int32_t kVoxLoopEndless = 0x7FFFFFFF;

// The library's entry point: a new player, or null.
using CREATEVOX = IVoxPlayer* (*)();
IVoxPlayer* CreateVox();

// Loads the library: its entry point, or null when it cannot be used.
CREATEVOX LoadVoxLibrary();
// Tests: the entry point LoadVoxLibrary gives (null: the library is
// missing); RestoreVoxLibraryForTest puts CreateVox back.
void SetVoxLibraryForTest(CREATEVOX entry);
void RestoreVoxLibraryForTest();

class cVox {
 public:
  // Loads the library; without it the error box "oggの初期化に失敗！" and 0.
  int32_t Init();
  // Replaces the players by `n` new ones (the old ones are destroyed); a
  // player that cannot be made ends the program as out of memory and
  // gives 0.
  int32_t Create(int32_t n);
  // Stops the current player; then the channel's player is prepared and
  // loads `path`: on success it loops (endless when `loop` is non-zero,
  // else once), plays and becomes current (1); else no player is current
  // (0).  An empty path gives 0.
  int32_t Play(int32_t channel, const std::string& path, int32_t loop);
  void Stop();
  // Destroys every player and unloads the library: 1 when it was loaded.
  int32_t Release();

  int32_t Channels() const { return m_nChannels; }
  int32_t Current() const { return m_nCurrent; }
  IVoxPlayer* Player(int32_t channel) const;
  bool Loaded() const { return m_hModule; }

 private:
  void DestroyPlayers();

  std::vector<IVoxPlayer*> m_lpPlayers;
  int32_t m_nChannels = 0;
  int32_t m_nCurrent = -1;
  bool m_hModule = false;
  CREATEVOX m_lpCreateVox = nullptr;
};
