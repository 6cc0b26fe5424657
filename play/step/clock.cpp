// The stage's clocks and the objects' activity flags, as each frame and
// each sub-step of play refresh them.
#include <algorithm>

#include "content/ed_stage.h"
#include "core/frame_timing.h"
#include "engine/objects/chara_lists.h"
#include "engine/shots/shot.h"
#include "play/scene_game.h"

namespace {

constexpr int32_t kPlayTimeCap = 599999;  // 99:59.99 in hundredths
constexpr int32_t kTimeCap = 999;

}  // namespace

void cSceneGame::FlagActiveObjects() {
  if (cHero* hero = TheHero(); hero != nullptr) hero->m_bActive = hero->m_bOnScreen = 1;
  std::fill(m_vActiveGroup.begin(), m_vActiveGroup.end(), 0);
  for (cNpc& npc : NpcList) {
    if (CheckCharaConds(npc)) {
      npc.m_bActive = 1;
      npc.m_bOnScreen = npc.IsOnScreen();
      npc.CheckAppear(m_vActiveGroup);
    } else {
      npc.m_bActive = npc.m_bOnScreen = 0;
    }
  }
  // A second pass, so that a character that the group of another
  // activates sees every group raised in this sub-step.
  for (cNpc& npc : NpcList)
    npc.m_bActiveNow = npc.m_bActive && npc.CheckActive(m_vActiveGroup) ? 1 : 0;
  for (cItem& item : ItemList) {
    if (CheckItemConds(item.m_Def, item.m_bCondPassed)) {
      item.m_bActive = 1;
      item.m_bOnScreen = item.IsOnScreen();
    } else {
      item.m_bActive = item.m_bOnScreen = 0;
    }
  }
  for (cShot& shot : m_ShotList) {
    shot.m_bActive = 1;
    shot.m_bOnScreen = shot.IsOnScreen();
  }
}

int32_t cSceneGame::TickTimeLimit(int32_t delta) {
  if (m_bNoTimeLimit || !FrameSkipCount(1, 60)) return 0;
  m_nTime = static_cast<int32_t>(std::clamp<int64_t>(int64_t{m_nTime} + delta, 0, kTimeCap));
  return m_nTime == 0 ? 1 : 0;
}

void cSceneGame::CountPlayTime() {
  if (m_nPlayTime >= kPlayTimeCap) return;
  ++m_nPlayFrame;
  m_nPlayTime = static_cast<int32_t>(std::min<int64_t>(int64_t{m_nPlayFrame} * 100 / 60, kPlayTimeCap));
}
