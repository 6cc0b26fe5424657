// The hero's part of a sub-step: its flows, the stage-end request, its
// move against the map and the screen edges, the squeeze test and the
// block characters.  Each way the map or the blocks end its life leaves
// its own line in the debug log.
#include "core/report.h"
#include "engine/objects/chara_lists.h"
#include "play/scene_game.h"
#include "play/step/step_parts.h"

namespace {

using playstep::Next;
using enum Next;

Next Dies(cSceneGame& game, const char* why) {
  DebugLogPrintf("%s", why);
  return playstep::HeroDies(game);
}

bool Squeezed(const cHero& hero) {
  return ((hero.m_bHitL && hero.m_bHitR) || (hero.m_bHitT && hero.m_bHitB)) && !hero.m_bEmbedded;
}

// Pressed from both sides: the hero goes back to where the sub-step began
// and dies.
Next Squeeze(cSceneGame& game, cHero& hero, const char* why) {
  DebugLogPrintf("Player[P1].LRUD = %d,%d,%d,%d", hero.m_bHitL, hero.m_bHitR, hero.m_bHitT,
                 hero.m_bHitB);
  hero.RestorePrevPos();
  return Dies(game, why);
}

// The map and the screen edges.
Next MoveOnMap(cSceneGame& game, cHero& hero) {
  hero.MoveX();
  game.CheckScreenEdgeX(hero);
  if (game.ResolveX(hero) == 2) return Dies(game, "Dead 1");
  game.CheckScreenEdgeX(hero);
  hero.ApplyGravity();
  if (hero.MoveY() == 7) return Dies(game, "Dead 2");
  if (game.CheckScreenEdgeY(hero) == 2) return Dies(game, "Dead 3");
  if (game.ResolveY(hero) == 2) return Dies(game, "Dead 4");
  if (game.CheckScreenEdgeY(hero) == 2) return Dies(game, "Dead 5");
  return kGoOn;
}

// The block characters, and the map once more on the sides they pushed.
Next MeetBlockCharas(cSceneGame& game, cHero& hero) {
  const auto fatal = [&hero](int32_t r) { return r == 2 && !hero.m_bDead && !hero.m_bEmbedded; };
  if (fatal(game.CollideCharas(hero, NpcList))) return Dies(game, "Dead 6");
  if ((hero.m_bHitL || hero.m_bHitR) && fatal(game.RecheckX(hero))) return Dies(game, "Dead 7");
  if ((hero.m_bHitT || hero.m_bHitB) && fatal(game.RecheckY(hero))) return Dies(game, "Dead 8");
  if (Squeezed(hero)) return Squeeze(game, hero, "Dead 9");
  return kGoOn;
}

}  // namespace

namespace playstep {

Next RunHero(cSceneGame& game, cHero& hero) {
  hero.RunTrigger(0);
  if (hero.RunFlows(0)) return HeroDies(game);
  if (game.m_nEndRequest == 1) return StageEnds(game);
  if (game.m_nEndRequest == 2) return HeroDies(game);
  if (game.m_bStatusChanged && game.ProcessDeaths() != 0) return kEndFrame;
  game.ApplyBlockEffect(hero);
  if (hero.m_bOnBlockChara) game.CarryRider(hero, NpcList);
  if (MoveOnMap(game, hero) == kEndFrame) return kEndFrame;
  if (Squeezed(hero)) return Squeeze(game, hero, "Dead SP");
  if (MeetBlockCharas(game, hero) == kEndFrame) return kEndFrame;
  hero.DecayImpactX();
  hero.DecayImpactY();
  return kGoOn;
}

}  // namespace playstep
