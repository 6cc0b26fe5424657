#pragma once
// A shot or a sword: a moving object made by the shot and sword commands.
// A shot flies on its own (speed, acceleration, range, lifetime and a
// movement type); a sword is glued to the character that swings it and
// plays the frames of its sword type.  The game state holds every live
// one by value in m_ShotList and indexes them per faction in
// m_ShotFaction.
//
// References: m_lpParent and m_lpTarget are plain pointers.  A stored shot
// is entered in the pointed-to character's m_vLinkFrom2 as (shot, 4) for
// its owner and (shot, 0) for its target, and the character clears the
// pointers through that list when it goes (UnlinkShotRefs).  A copy is
// entered wherever its source is entered; the destructor removes only the
// shot's own entries.
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "content/ed_shot.h"
#include "engine/objects/object.h"
#include "engine/shots/shot_spawn.h"

struct DDSURFACEDATA;
class cChara;
class cDbSwordFrame;
class cGameState;

// Grows whenever a shot is made, copied, assigned or destroyed: an index
// of the shots made at one generation holds while it stays the same.
uint64_t ShotListGeneration();

// Kinds of the entries of a character's shot-reference list.
enum : int32_t { kShotRefTarget = 0, kShotRefOwner = 4 };

class cShot : public cObject {
 public:
  cShot();
  cShot(const cShot& other);
  cShot& operator=(const cShot& other);
  ~cShot() override;

  // Kept together just after the object's position and screen flags: the
  // hit checks read these for every shot of a faction.
  int32_t m_bErased = 0;
  double m_dHitL = 0;  // hit box edges in stage pixels
  double m_dHitT = 0;
  double m_dHitR = 0;
  double m_dHitB = 0;
  int32_t m_nOwnerKey = 0;
  int32_t m_bShot = 0;       // 1 shot, 0 sword
  int32_t m_nRangeLeft = 0;  // sub-steps
  int32_t m_nLifeLeft = 0;   // sub-steps
  int32_t m_nMoveCount = 0;  // sword: sub-steps spent in the current frame
  int32_t m_nSwordFrame = 0;
  double m_dAccel = 0;      // per sub-step
  double m_dMoveSpeed = 0;  // pixels per sub-step, for aiming and homing
  double m_dShotVx = 0;     // the shot's own speed, pixels per sub-step
  double m_dShotVy = 0;
  int32_t m_bAccel = 0;
  int32_t m_nTurnStep = 0;
  int32_t m_nTurnEnd = 0;
  int32_t m_bTurnDone = 0;
  double m_dWavePhase = 0;
  double m_dWaveSin = 0;
  double m_dWaveCos = 0;
  int32_t m_nHitOfsX = 0;  // at the current scale
  int32_t m_nHitOfsY = 0;
  int32_t m_nHitW = 0;
  int32_t m_nHitH = 0;
  int32_t m_nBaseHitOfsX = 0;  // at scale 1
  int32_t m_nBaseHitOfsY = 0;
  int32_t m_nBaseHitW = 0;
  int32_t m_nBaseHitH = 0;
  std::list<cChara*> m_HitList;  // characters already hit (compared only)
  cEdShot m_Def;
  cChara* m_lpTarget = nullptr;
  cChara* m_lpParent = nullptr;
  int32_t m_bCreditOwner = 0;
  uint8_t m_cCreditGroup = 0;
  // Where AddShot entered the shot stored in a game's own shot list: the
  // game (null when not entered so), its faction list and the entry.  It
  // belongs to the stored element: a copy starts without one and an
  // assignment keeps the target's.
  struct cFactionEntry {
    cGameState* game = nullptr;
    size_t faction = 0;
    std::list<cShot*>::iterator pos;
  };
  cFactionEntry m_FactionEntry;

  // Slots of the shot.
  void OnScaleChanged(int32_t scale) override;
  void AdjustForScale(int32_t scale, int32_t old) override;
  void UpdateRectX() override;
  void UpdateRectY() override;

  // Sets the shot up for `firer` (cmdKind 11 a shot, 12 a sword).  A
  // definition whose scale is 0 gets scale 1 in `def` itself.
  void Init(int32_t key, cChara* firer, int32_t cmdKind, cEdShot& def, const SHOTSPAWN& spawn);
  // One sub-step of movement; 1 when the shot is to be removed.
  int32_t Move();
  int32_t StepY();
  int32_t StepX();
  // 1 when the shot touches a solid map block.
  int32_t HitBlocks() const;
  // Keeps the shot on the map and refreshes its right edge, hit box and
  // tile columns; 3 when it was clamped, else 0.
  int32_t LimitX();
  using cObject::LimitX;
  // Splits m_dAccel along (dx, dy) into (ax, ay).
  void SetAccel(double& ax, double& ay, double dx, double dy) const;
  // Turns the shot toward the character at m_dMoveSpeed.
  void HomeStep(const cChara& chara);
  // The sword's sub-step: follows its owner; 1 when it ends.
  int32_t MoveSword();
  // Draws the shot or sword at its drawn rectangle; `frozen` reads the
  // shot's animation frame without advancing it.  Defined with the stage
  // picture (play/draw/object_draw.cpp).
  void Draw(DDSURFACEDATA* surface, int32_t frozen);

  // Enters this shot in its owner's (kind 4) or target's (kind 0)
  // shot-reference list unless it is there already.  A stored shot keeps
  // a pointer only while it is entered so: link it, or clear it.
  void LinkOwner();
  void LinkTarget();
  // Forgets the target, with the target's entry for this shot.
  void ClearTarget();
  // Removes this shot's own entries from its owner's and target's lists
  // (so a walk over such a list must not keep iterators across the
  // removal of a shot).
  void DetachRefs();

 private:
  void CopyFields(const cShot& other);
  // Enters this shot wherever `other` is entered.
  void LinkLike(const cShot& other);
};

// Asks the cache for the whole of `shot` (and the list links kept just
// before it) ahead of its use; no effect on any value.
inline void PrefetchShot(const cShot& shot) {
  const char* p = reinterpret_cast<const char*>(&shot);
  __builtin_prefetch(p - 16);
  for (size_t off = 48; off < sizeof(cShot); off += 64) __builtin_prefetch(p + off);
}

// Asks the cache for the part of `shot` that the hit checks read first:
// the position, the screen flag, the erase flag and the hit box.
inline void PrefetchShotHits(const cShot& shot) {
  __builtin_prefetch(&shot.m_dX);
  __builtin_prefetch(&shot.m_dHitB);
}

// Grows whenever a shot's erase flag is set, by the busy removal or by
// copying a flagged shot: a list swept of flagged shots at one count has
// none while the count stays the same.
uint64_t ShotEraseMarks();
// Sets the shot's erase flag, counted in the erase marks.
void MarkShotErased(cShot& shot);

using cShotRefs = std::vector<std::pair<cShot*, int32_t>>;
bool HasBackRef(const cShotRefs& refs, const cShot* shot, int32_t kind);
// Clears the shot pointers that name `chara` through its shot-reference
// list and empties it (part of unlinking a character that goes).
void UnlinkShotRefs(cChara& chara);

// Appends a copy of `shot` to `list` and a pointer to the stored copy to
// the game's faction list of its faction; returns the stored copy.  A copy
// stored in the game's own shot list remembers its entry, so that removing
// it needs no search (the game empties its faction lists only together
// with its shot list).
cShot& AddShot(std::list<cShot>& list, const cShot& shot);
// While the game's shot list is busy only sets the shot's erase flag;
// otherwise takes the shot out of its faction list and erases it.  Returns
// the element that followed.
std::list<cShot>::iterator RemoveShot(std::list<cShot>& list, std::list<cShot>::iterator node);
// The same removal whatever the busy flag says.
std::list<cShot>::iterator RemoveShotNow(std::list<cShot>& list, std::list<cShot>::iterator node);
// Removes every shot whose erase flag is set.
void SweepErasedShots(std::list<cShot>& list);
// Empties the shot list and the faction lists of the game.
void ClearShots(cGameState& game);
// The shots' part of a hit-check sub-step: every shot in list order moves,
// falls and collides; `firstSubStep` adds the erase-area test of shots.
void StepShots(std::list<cShot>& list, int32_t firstSubStep);

// Frame `frame` of sword type `type`, null when the type has no such frame
// (a type outside the database is reported and entry 0 used).
const cDbSwordFrame* SwordFrame(int32_t type, int32_t frame);
int32_t SwordFrameCount(int32_t type);
