#include "tests/engine/engine_world.h"

#include <bit>
#include <cinttypes>
#include <cstdio>

#include <algorithm>
#include <map>

#include "content/ed_stage.h"
#include "core/checked.h"
#include "core/random.h"
#include "core/version.h"
#include "core/winmsg.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/map_tiles.h"
#include "media/input/input.h"
#include "project/database.h"
#include "project/save_data.h"

namespace {

std::map<const cChara*, std::vector<int32_t>> g_FiredTriggers;

void ResetEngineState() {
  ClearEngineObjects();
  g_Stage.Clear();
  g_Database.SetDefaults();
  g_SaveData.Reset();
  g_Input.assign(1, cInput());
  ResetEngineHooks();
  g_FiredTriggers.clear();
  EngineHooks().triggerFired = [](cChara& c, int32_t trigger) {
    g_FiredTriggers[&c].push_back(trigger);
  };
  g_bDirectStart = 0;
}

std::string Hex(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, std::bit_cast<uint64_t>(v));
  return buf;
}

void DumpChara(std::string& out, const char* kind, const cChara& c) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s key=%d dir=%d hp=%d sp=%d life=%d\n", kind, c.m_nKey, c.m_nDir,
                c.m_nHp, c.m_nSp, c.m_nLife);
  out += buf;
  out += " pos=" + Hex(c.m_dX) + "," + Hex(c.m_dY) + "," + Hex(c.m_dRight) + "," +
         Hex(c.m_dBottom) + "\n";
  out += " v=" + Hex(c.m_dVx) + "," + Hex(c.m_dVy) + " mv=" + Hex(c.m_dMoveVx) + "," +
         Hex(c.m_dMoveVy) + " imp=" + Hex(c.m_dImpactVx) + "," + Hex(c.m_dImpactVy) + "\n";
  std::snprintf(buf, sizeof buf,
                " rect=%d,%d,%d,%d tiles=%d,%d,%d,%d anime=%d,%d,%d flags=%d%d%d%d%d%d%d%d\n",
                c.m_rcDraw.left, c.m_rcDraw.top, c.m_rcDraw.right, c.m_rcDraw.bottom, c.m_nTileL,
                c.m_nTileT, c.m_nTileR, c.m_nTileB, c.m_Anime.m_nAnime, c.m_Anime.m_nStep,
                c.m_Anime.m_nTick, c.m_bLanded, c.m_bInAir, c.m_bJump, c.m_bJump2, c.m_bJumpRequest,
                c.m_bHitCeiling, c.m_bImpact, c.m_bOnBlockChara);
  out += buf;
  for (const cRunFlow& f : c.m_vRunFlow) {
    if (!f.m_bRunning) continue;
    std::snprintf(buf, sizeof buf, " flow %d serial=%d cur=%d steps=%d paused=%d\n", f.m_nIndex,
                  f.m_nSerial, f.m_nCur, f.m_nSteps, f.m_bPaused);
    out += buf;
  }
  out += " vars=";
  for (int32_t v : c.m_vVar) out += std::to_string(v) + ",";
  out += " triggers=";
  for (int32_t t : FiredTriggers(c)) out += std::to_string(t) + ",";
  out += "\n";
  std::snprintf(buf, sizeof buf, " map air=%d support=%d,%d side=%d,%d\n", c.m_nAirFrames,
                c.m_nSupportTile, c.m_nFrameSupport, c.m_nLastHitSide, c.m_bSideHit);
  out += buf;
}

}  // namespace

std::vector<int32_t>& FiredTriggers(const cChara& c) { return g_FiredTriggers[&c]; }

cEdChara MakeCharaDef(int32_t operation, int32_t maxHp, int32_t flying) {
  cEdChara def;
  def.m_nOperation = static_cast<uint8_t>(operation);
  def.m_sGraphic = 1;
  def.m_nMaxHp = maxHp;
  def.m_nFlying = static_cast<uint8_t>(flying);
  return def;
}

void EngineFixture::SetUp() {
  CoreFixture::SetUp();
  nDataVersion = kCurrentDataVersion;
  ResetEngineState();
}

void EngineFixture::TearDown() {
  ResetEngineState();
  CoreFixture::TearDown();
}

EngineWorld::EngineWorld(const std::vector<std::string>& picture, int32_t hitLevel, double gravity,
                         uint32_t seed) {
  ResetEngineState();
  game_ = std::make_unique<cTestGame>();
  EngineHooks().requestSound = [this](int32_t index) { sounds.push_back(index); };
  const int32_t height = static_cast<int32_t>(picture.size());
  const int32_t width = picture.empty() ? 0 : static_cast<int32_t>(picture[0].size());
  g_Stage.m_nWidth = width;
  g_Stage.m_nHeight = height;
  g_Stage.m_dGravity = gravity;
  g_Stage.SetHitLevel(hitLevel);
  BuildMapGrid(width, height);
  SetupScrollAxes(g_Stage);
  const int32_t shift = MapRowShift(width);
  for (int32_t r = 0; r < height; ++r) {
    for (int32_t c = 0; c < width && static_cast<size_t>(c) < picture[r].size(); ++c) {
      if (picture[r][c] != '#') continue;
      cMapTile& tile = g_MapTiles.Edit((c + kMapMargin) + ((r + kMapMargin) << shift));
      tile.m_sGraphic = 1;
      tile.m_nCollision = kBlockSolid;
    }
  }
  game_->m_ScrollX.m_dPos = game_->m_ScrollX.m_nMin;
  game_->m_ScrollY.m_dPos = game_->m_ScrollY.m_nMin;
  game_->m_ScrollX.Clamp();
  game_->m_ScrollY.Clamp();
  game_->m_nRandSeed = seed;
  SeedRandom(seed);
}

EngineWorld::~EngineWorld() {
  ClearEngineObjects();
  game_.reset();
}

int32_t EngineWorld::AddAnimeSet(int32_t firstPicture, int32_t tenths) {
  cDbAnimeSet set;
  set.m_Postures.resize(kAnimePostureCount);
  for (int32_t p = 0; p < kAnimePostureCount; ++p) {
    cDbAnimeFrame frame;
    frame.m_nPicture = firstPicture + p;
    frame.m_nDuration = tenths;
    set.m_Postures[static_cast<size_t>(p)].m_Frames.assign(1, frame);
  }
  g_Database.m_AnimeSet.push_back(set);
  return static_cast<int32_t>(g_Database.m_AnimeSet.size()) - 1;
}

int32_t EngineWorld::AddAnime(const std::vector<std::pair<int32_t, int32_t>>& frames) {
  cDbAnime anime;
  anime.m_Frames.clear();
  for (const auto& [picture, tenths] : frames) {
    cDbAnimeFrame frame;
    frame.m_nPicture = picture;
    frame.m_nDuration = tenths;
    anime.m_Frames.push_back(frame);
  }
  g_Database.m_Anime.push_back(anime);
  return static_cast<int32_t>(g_Database.m_Anime.size()) - 1;
}

cMapTile& EngineWorld::Tile(int32_t col, int32_t row) {
  const int32_t index =
      (col + kMapMargin) + ((row + kMapMargin) << g_lpSceneGame->m_ScrollX.m_nRowShift);
  return g_MapTiles.Edit(index);
}

void EngineWorld::Place(cChara& c, const cEdChara& def, int32_t col, int32_t row) {
  c.m_nKey = game_->m_nCharaSerial++;
  c.Setup(c.m_nKey, def.m_nOperation, 0, def.m_nSide, def.m_sGraphic, nullptr, 0, 8, 0, 16,
          32, 32, 32, def.m_nFacing, def.m_nFlying, 0);
  c.Init(&def, 0, 0, 0, 0, 0);
  c.m_Anime.Start(def.m_nFlying ? 2 : 0, 1);
  c.SetHitBoxes(1, 16, 32);
  c.m_ShotBox[2] = 16;
  c.m_ShotBox[3] = 32;
  c.SetTilePos(col, row);
  c.LimitY(2);
  c.UpdateRect();
}

cHero& EngineWorld::AddHero(const cEdChara& def, int32_t col, int32_t row) {
  HeroList.emplace_back();
  cHero& h = HeroList.back();
  Place(h, def, col, row);
  CheckedAt(game_->m_CharaFaction, h.Faction() & 7).push_back(&h);
  return h;
}

cHero& EngineWorld::CreateHero(const cEdChara& def, int32_t col, int32_t row) {
  HeroList.emplace_back();
  cHero& h = HeroList.back();
  h.Create(game_->m_nCharaSerial++, def, 0, 0, 0, 0);
  h.SetTilePos(col, row);
  h.UpdateRect();
  CheckedAt(game_->m_CharaFaction, h.Faction() & 7).push_back(&h);
  return h;
}

cNpc& EngineWorld::AddNpc(const cEdChara& def, int32_t col, int32_t row) {
  NpcList.emplace_back();
  cNpc& n = NpcList.back();
  Place(n, def, col, row);
  CheckedAt(game_->m_CharaFaction, n.Faction() & 7).push_back(&n);
  return n;
}

cNpc& EngineWorld::CreateNpc(const cEdChara& def, int32_t col, int32_t row) {
  NpcList.emplace_back();
  cNpc& n = NpcList.back();
  n.Create(game_->m_nCharaSerial++, def, nullptr, 0, 0, 0, 0, 0);
  n.PlaceAtTile(col, row);
  n.m_nPlace[0] = static_cast<int32_t>(n.m_dX);
  n.m_nPlace[1] = static_cast<int32_t>(n.m_dY);
  n.UpdateRect();
  n.LinkHeroAndParent(nullptr);
  CheckedAt(game_->m_CharaFaction, n.Faction() & 7).push_back(&n);
  n.RunTrigger(kTriggerBeforeStage);
  return n;
}

void EngineWorld::StepChara(cChara& c) {
  cGameState& game = *game_;
  if (auto* hero = dynamic_cast<cHero*>(&c)) {
    // The hero's order: block effect, then the screen edges around each
    // resolve; any 2 ends its life.
    cHero& h = *hero;
    game.ApplyBlockEffect(h);
    c.MoveX();
    game.CheckScreenEdgeX(h);
    int32_t dead = game.ResolveX(c) == 2;
    if (!dead) {
      game.CheckScreenEdgeX(h);
      c.ApplyGravity();
      dead = c.MoveY() == 7 || game.CheckScreenEdgeY(h) == 2 || game.ResolveY(c) == 2 ||
             game.CheckScreenEdgeY(h) == 2;
    }
    if (dead) {
      c.m_bDead = 1;
      return;
    }
  } else {
    // A computer character: crushed by the map it dies with sound 9.
    c.MoveX();
    const int32_t x = game.ResolveX(c);
    c.ApplyGravity();
    const int32_t y = c.MoveY();
    const bool crushed = y == 7 || (y != 8 && x == 2);
    if (game.ResolveY(c) == 2 || crushed) {
      EngineHooks().requestSound(9);
      c.m_bDead = 1;
      return;
    }
  }
  c.DecayImpactX();
  c.DecayImpactY();
}

void EngineWorld::Step(int32_t frames) {
  cGameState& game = *game_;
  cInput& input = g_Input[0];
  for (int32_t f = 0; f < frames; ++f) {
    if (!script_.empty()) {
      const size_t i = std::min(static_cast<size_t>(frame_), script_.size() - 1);
      input.m_wDir = static_cast<int16_t>(script_[i].first);
      input.m_wButton = static_cast<int16_t>(script_[i].second);
    }
    input.RecordHistory();
    input.UpdateEvents();
    ++frame_;
    ++game.m_nFrame;
    for (cHero& h : HeroList)
      if (!h.m_bDead) h.ClearFlowFlags();
    for (cNpc& n : NpcList)
      if (!n.m_bDead) n.ClearFlowFlags();
    for (int32_t s = 1; s <= g_Stage.m_nFrameScale; ++s) {
      game.m_nHitStep = s;
      ++game.m_nHitStepTotal;
      for (cHero& h : HeroList) {
        h.ClearHitFlags();
        h.SavePrevPos();
        h.SaveState();
      }
      for (cNpc& n : NpcList) {
        n.ClearHitFlags();
        n.SavePrevPos();
      }
      // The least activation: the processing area is the map, then the
      // appearance and activation tests with the group bytes.
      std::fill(game.m_vActiveGroup.begin(), game.m_vActiveGroup.end(), 0);
      for (cNpc& n : NpcList) {
        n.m_bActive = 1;
        n.m_bOnScreen = n.IsOnScreen();
        n.CheckAppear(game.m_vActiveGroup);
      }
      for (cNpc& n : NpcList) n.m_bActiveNow = n.CheckActive(game.m_vActiveGroup);
      game.m_ScrollX.Advance();
      game.m_ScrollY.Advance();
      const auto run = [&](cChara& c, bool npc) {
        if (c.m_bDead) return;
        if (npc && !(c.m_bActive && static_cast<cNpc&>(c).m_bActiveNow)) return;
        c.RunTrigger(kTriggerAlways);
        if (c.RunFlows(0)) c.m_bDead = 1;
        StepChara(c);
      };
      for (cNpc& n : NpcList)
        if (n.IsBlockChara()) run(n, true);
      for (cHero& h : HeroList) run(h, false);
      for (cNpc& n : NpcList)
        if (!n.IsBlockChara()) run(n, true);
      StepShots(game.m_ShotList, s == 1);
      for (cHero& h : HeroList)
        if (!h.m_bDead && game.TouchBlock(h) == 2) h.m_bDead = 1;
    }
    // The frame ends as the stage picture ends it: every drawn rectangle
    // refreshed and every animation one tick on.
    for (cHero& h : HeroList) {
      h.UpdateRect();
      h.m_Anime.Tick();
    }
    for (cNpc& n : NpcList) {
      n.UpdateRect();
      n.m_Anime.Tick();
    }
  }
}

std::string EngineWorld::Dump() const {
  const cGameState& game = *game_;
  std::string out;
  char buf[256];
  std::snprintf(buf, sizeof buf, "frame=%d substeps=%d seed=%u rand=%u\n", game.m_nFrame,
                game.m_nHitStepTotal, game.m_nRandSeed, CurrentContext().nRandState);
  out += buf;
  out += "scroll=" + Hex(game.m_ScrollX.m_dPos) + "," + Hex(game.m_ScrollY.m_dPos) +
         " clamped=" + std::to_string(game.m_ScrollX.m_bClamped) +
         std::to_string(game.m_ScrollY.m_bClamped) + "\n";
  out += "stagevars=";
  for (size_t i = 0; i < game.m_vStageVar.size(); ++i)
    if (game.m_vStageVar[i] != 0)
      out += std::to_string(i) + ":" + std::to_string(game.m_vStageVar[i]) + ",";
  out += "\ncommonvars=";
  for (size_t i = 0; i < g_SaveData.vCommonVars.size(); ++i)
    if (g_SaveData.vCommonVars[i] != 0)
      out += std::to_string(i) + ":" + std::to_string(g_SaveData.vCommonVars[i]) + ",";
  out += "\n";
  for (const cHero& h : HeroList) DumpChara(out, "hero", h);
  for (const cNpc& n : NpcList) DumpChara(out, "npc", n);
  for (const cShot& s : game.m_ShotList) {
    std::snprintf(buf, sizeof buf, "shot key=%d owner=%d dir=%d range=%d life=%d frame=%d,%d\n",
                  s.m_nKey, s.m_nOwnerKey, s.m_nDir, s.m_nRangeLeft, s.m_nLifeLeft, s.m_nSwordFrame,
                  s.m_nMoveCount);
    out += buf;
    out += " pos=" + Hex(s.m_dX) + "," + Hex(s.m_dY) + " v=" + Hex(s.m_dShotVx) + "," +
           Hex(s.m_dShotVy) + "\n";
  }
  out += "sounds=";
  for (int32_t s : sounds) out += std::to_string(s) + ",";
  out += "\n";
  return out;
}
