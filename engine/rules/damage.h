#pragma once
// What a shot brings to a hit on a character: the shot rules fill one of
// these from the shot (its definition copy, owner and boxes) and hand it
// to the character's damage and hit-flow operations.
#include <cstdint>

class cChara;
class cShot;

struct cShotHit {
  int32_t nPower = 0;
  int8_t cImpact = 0;
  int32_t nEffect = 0;  // Effect database entry; 0 none
  int32_t nSize = 1;    // the shot's size byte, passed to the hit effect
  cChara* lpOwner = nullptr;
  int32_t bCreditOwner = 0;
  uint8_t cCreditGroup = 0;
  double box[4] = {0, 0, 0, 0};  // the shot's box: left, top, right, bottom
  // The knock-back direction: the shot's speed when it moves by speed,
  // else (its facing sign, 0).
  double dImpactDx = 0;
  double dImpactDy = 0;
};

// What a shot brings to a hit: its definition copy's power, impact, effect
// and size, its owner and credit, its hit box, and as knock-back direction
// its own speed, or its facing when it has none.
cShotHit ShotHitOf(const cShot& shot);

// Flow triggers of hits and deaths.
constexpr int32_t kTriggerDamaged = 1;
constexpr int32_t kTriggerImpacted = 2;
constexpr int32_t kTriggerDied = 3;
constexpr int32_t kTriggerDealtDamage = 18;
constexpr int32_t kTriggerDealtImpact = 19;

// The largest HP a hit takes away.
constexpr int64_t kMaxDamage = 999999;
// The run's score stays in 0 .. kMaxScore.
constexpr int64_t kMaxScore = 999999;
