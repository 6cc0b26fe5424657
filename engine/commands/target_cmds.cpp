// Choosing targets, switching states, changing the graphic or the basic
// animation set, and playing an animation on the character.
#include "engine/commands/target_cmds.h"

#include <algorithm>
#include <list>

#include "content/ed_cmd.h"
#include "content/ed_stage.h"
#include "core/checked.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_def.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "engine/objects/npc.h"
#include "engine/state/game_state.h"
#include "project/frame_tables.h"

namespace {

// What the set-target command chooses.
enum : int32_t {
  kChooseHero = 0,
  kChooseSelf = 1,
  kChooseNearest = 2,
  kChooseByFilter = 3,
  kChooseParent = 4,
  kChooseLastChild = 5,
  kChooseChild = 6,
  kChooseTarget1 = 7,
  kChooseTarget4 = 10,
};

// The filters of p5 to p14.
cCharaFilter TargetFilter(const cChara& self, const cEdCmd& cmd) {
  cCharaFilter f;
  f.bExcludeKey = cmd.ParamOrZero(5) != 0;
  f.nExcludeKey = self.m_nKey;
  f.bNotInvincible1 = cmd.ParamOrZero(6) != 0;
  f.bNotInvincible2 = cmd.ParamOrZero(7) != 0;
  f.bNotBlockChara = cmd.ParamOrZero(8) != 0;
  f.bCharaId = cmd.ParamOrZero(9) != 0;
  f.nCharaId = cmd.ParamOrZero(10);
  f.bVar = cmd.ParamOrZero(11) != 0;
  f.nVarIndex = cmd.ParamOrZero(12);
  f.nVarValue = cmd.ParamOrZero(13);
  f.nVarOperator = cmd.ParamOrZero(14);
  return f;
}

// The characters of a side; none for a side the game does not have (a
// damaged file's or arranged parameter).
std::list<cChara*>& SideCharas(cGameState& game, int32_t side) {
  static std::list<cChara*> none;
  if (side < 0 || side >= kFactionCount) return none;
  return game.m_CharaFaction[static_cast<size_t>(side)];
}

cChara* ChooseNearest(cChara& self, const cEdCmd& cmd, const cCharaFilter& filter) {
  cGameState& game = *g_lpSceneGame;
  const int32_t x = self.CentreX();
  const int32_t y = self.CentreY();
  const int32_t mode = cmd.ParamOrZero(4);
  if (cmd.ParamOrZero(3) == 0)
    return FindNearestChara(x, y, SideCharas(game, cmd.ParamOrZero(2)), mode, filter);
  std::list<cChara*> candidates;
  for (int32_t side = 0; side < kFactionCount; ++side) {
    cChara* c = FindNearestChara(x, y, CheckedAt(game.m_CharaFaction, side), mode, filter);
    if (c != nullptr) candidates.push_back(c);
  }
  return FindNearestChara(x, y, candidates, mode, filter);
}

cChara* ChooseByFilter(const cEdCmd& cmd, const cCharaFilter& filter) {
  cGameState& game = *g_lpSceneGame;
  if (cmd.ParamOrZero(3) == 0)
    return FindCharaByVar(SideCharas(game, cmd.ParamOrZero(2)), filter);
  for (int32_t side = 0; side < kFactionCount; ++side) {
    cChara* c = FindCharaByVar(CheckedAt(game.m_CharaFaction, side), filter);
    if (c != nullptr) return c;
  }
  return nullptr;
}

cChara* LastChild(const cChara& self) {
  for (auto it = self.m_vLinkFrom.rbegin(); it != self.m_vLinkFrom.rend(); ++it)
    if (it->nSlot == 4) return it->lpChara;
  return nullptr;
}

cChara* Choose(cChara& self, const cEdCmd& cmd) {
  const int32_t what = cmd.ParamOrZero(1);
  const cCharaFilter filter = TargetFilter(self, cmd);
  switch (what) {
    case kChooseHero:
      return TheHero();
    case kChooseSelf:
      return &self;
    case kChooseNearest:
      return ChooseNearest(self, cmd, filter);
    case kChooseByFilter:
      return ChooseByFilter(cmd, filter);
    case kChooseParent:
      return self.m_lpParent;
    case kChooseLastChild:
      return LastChild(self);
    case kChooseChild: {
      cCharaFilter f = filter;
      // A character's side is its collision kind.
      f.bCollisionKind = cmd.ParamOrZero(3) == 0;
      f.nCollisionKind = cmd.ParamOrZero(2);
      return FindLinkedChara(self.m_vLinkFrom, 4, f);
    }
    default:
      if (what >= kChooseTarget1 && what <= kChooseTarget4)
        return CheckedAt(self.m_vTarget, what - kChooseTarget1);
      return nullptr;
  }
}

// The subject of a state command: self, a target slot (may be empty), or
// null for the system and for numbers outside them.
cChara* Subject(cChara& self, int32_t n) {
  if (n == 0) return &self;
  if (n >= 1 && n <= 4) return CheckedAt(self.m_vTarget, n - 1);
  return nullptr;
}

void SystemState(int32_t which, int32_t value) {
  cGameState& game = *g_lpSceneGame;
  if (which == 0) {
    game.m_nSystemValue[0] = value;
    g_Stage.m_nXAutoScroll = value;
    game.m_ScrollX.SetAutoScroll(value, g_Stage.m_nXAutoSpeed);
  } else if (which == 1) {
    game.m_nSystemValue[1] = value;
    g_Stage.m_nYAutoScroll = value;
    game.m_ScrollY.SetAutoScroll(value, g_Stage.m_nYAutoSpeed);
  }
}

cHero* AsUsersHero(cChara& c) { return c.m_nOperation == 0 ? dynamic_cast<cHero*>(&c) : nullptr; }

}  // namespace

void KillChara(cChara& victim, const cChara& self) {
  if (victim.m_nOperation != 0) {
    if (auto* npc = dynamic_cast<cNpc*>(&victim)) npc->m_bVanish = 1;
  } else {
    victim.m_nHp = 0;
  }
  if (&victim != &self && g_lpSceneGame != nullptr) g_lpSceneGame->m_bStatusChanged = 1;
}

int32_t CmdSetTarget(cChara& c, const cEdCmd& cmd) {
  const int32_t keep = cmd.ParamOrZero(15);
  if (keep >= 2) return 0;
  // A slot beyond the four targets (a damaged file's or arranged
  // parameter) sets nothing.
  const int32_t slot = cmd.ParamOrZero(0);
  if (slot < 0 || static_cast<size_t>(slot) >= c.m_vTarget.size()) return 0;
  c.SetTarget(slot, Choose(c, cmd), keep == 0);
  return 0;
}

int32_t CmdStatusOp2(cChara& c, const cEdCmd& cmd) {
  const int32_t which = cmd.ParamOrZero(1);
  const int32_t value = cmd.ParamOrZero(2);
  if (cmd.ParamOrZero(0) == 5) {
    SystemState(which, value);
    return 0;
  }
  cChara* s = Subject(c, cmd.ParamOrZero(0));
  if (s == nullptr) return 0;
  cEdChara& d = s->m_Def;
  switch (which) {
    case 0:
      KillChara(*s, c);
      break;
    case 1:
      d.m_bTransparent = static_cast<uint8_t>(value);
      break;
    case 2:
      d.m_bFacingLock = static_cast<uint8_t>(value);
      break;
    case 3:
      // A computer character keeps the flying its definition gives it.
      if (cHero* hero = AsUsersHero(*s)) hero->SetFlying(value, 1);
      break;
    case 4:
      d.m_nInvincible = static_cast<uint8_t>(value);
      break;
    case 5: {
      // Sizes outside 1 to 10 would divide by 0 in the foot scan or wrap in
      // the byte.
      const int32_t size = std::clamp(value, 1, 10);
      s->SetScale(size, DefScale(d));
      d.m_cScale = static_cast<int8_t>(size);
      if (cHero* hero = AsUsersHero(*s)) hero->BuildBoxDisplay();
      break;
    }
    case 6:
      d.m_bScrollSync = static_cast<uint8_t>(value);
      s->m_bRideScroll = static_cast<uint8_t>(value);
      break;
    default:
      break;
  }
  return 0;
}

int32_t CmdChangeGraphic(cChara& c, const cEdCmd& cmd) {
  // The object draws with its definition copy's kind; it keeps no kind of
  // its own.
  c.m_Def.m_nGraphicKind = static_cast<uint8_t>(cmd.ParamOrZero(0));
  c.m_Def.m_sGraphic = static_cast<int16_t>(cmd.ParamOrZero(1));
  c.m_nGraphic = c.m_Def.m_sGraphic;
  c.m_Def.m_sPattern = static_cast<int16_t>(cmd.ParamOrZero(2));
  return 0;
}

int32_t CmdChangeAnimeSet(cChara& c, const cEdCmd& cmd) {
  c.SetAnimeSet(static_cast<uint16_t>(cmd.ParamOrZero(0)), 0);
  return 0;
}

int32_t CmdPlayAnime(cChara& c, const cEdCmd& cmd) {
  // Without the tables built there is nothing to play.
  if (g_AnimeFrameTables.empty()) return 0;
  const ANIMSTEPLIST& steps = CheckedAt(g_AnimeFrameTables, cmd.ParamOrZero(0));
  std::vector<std::vector<cAnimStep>> table(1);
  for (const ANIMSTEP& s : steps) table[0].push_back(cAnimStep{s.nPicture, s.nDuration, s.bLock});
  cCmdAnime a;
  a.nAnime = cmd.ParamOrZero(0);
  const cRunFlow* flow = g_lpSceneGame != nullptr ? g_lpSceneGame->m_lpCurFlow : nullptr;
  a.nSerial = flow != nullptr ? flow->m_nSerial : -1;
  a.seq.SetTable(&table);
  c.m_AnimeList.push_front(std::move(a));
  c.m_AnimeList.front().seq.Start(0, 1);
  return 0;
}
