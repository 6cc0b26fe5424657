#pragma once
// The demo's boss stage: one screen walled in on both sides, the hero on
// the left and a large flying boss on the right.  The boss keeps to a loop
// of attacks -- a fan of shots aimed at the hero, a rise and a smaller
// aimed fan, a charge to the left up to the hero, the way back and an
// aimed shot -- and, once down to half its hit points, a burst of shots
// all around it every few seconds besides, and below a quarter an aimed fan
// every second and a half.  Its aimed shots fly in at the hero's height: a
// hero that never jumps falls before the boss does.  Its shots vanish at
// the walls and the ground.  As it dies, sparks burst over it, a ring of
// harmless shots flies out, and it drops the goal star: the hero touches
// the star to clear the stage.  Two hearts on high ledges give the hero HP
// back.
#include <cstdint>

class cEdStage;

namespace demo {

constexpr const char* kBossStageName = "boss.stg4";
constexpr const char* kBossStageFile = "stg4\\boss.stg4_809";

// The boss's hit points and score, and the hero's HP in this stage.
constexpr int32_t kBossHp = 48;
constexpr int32_t kBossScore = 5000;
constexpr int32_t kBossHeroHp = 8;

void BuildBossStage(cEdStage& stage);

}  // namespace demo
