#include "engine/state/state_line.h"

#include <bit>
#include <cinttypes>
#include <cstdio>

#include "core/winmsg.h"
#include "engine/objects/chara_lists.h"
#include "engine/shots/shot.h"
#include "engine/state/game_state.h"
#include "project/save_data.h"

namespace {

void PutDouble(std::string& out, double v) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, std::bit_cast<uint64_t>(v));
  out += buf;
}

void PutPair(std::string& out, const char* label, double a, double b) {
  out += label;
  PutDouble(out, a);
  out += ',';
  PutDouble(out, b);
}

void PutInt(std::string& out, const char* label, int64_t v) {
  out += label;
  out += std::to_string(v);
}

// "n:value," for every non-zero entry, numbered from `first`.
template <typename Vector>
void PutNonZero(std::string& out, const char* label, const Vector& values, int32_t first) {
  out += label;
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == 0) continue;
    out += std::to_string(static_cast<int64_t>(i) + first);
    out += ':';
    out += std::to_string(values[i]);
    out += ',';
  }
}

void PutChara(std::string& out, const cChara& c) {
  PutInt(out, " | c", c.m_nKey);
  PutPair(out, " ", c.m_dX, c.m_dY);
  PutPair(out, " v=", c.m_dVx, c.m_dVy);
  PutPair(out, " m=", c.m_dMoveVx, c.m_dMoveVy);
  PutPair(out, " i=", c.m_dImpactVx, c.m_dImpactVy);
  PutInt(out, " hp=", c.m_nHp);
  PutInt(out, " sp=", c.m_nSp);
  const int32_t flags[] = {c.m_nDir,          c.m_bDead,   c.m_bLanded,  c.m_bInAir, c.m_bJump,
                           c.m_bJump2,        c.m_bHitL,   c.m_bHitR,    c.m_bHitT,  c.m_bHitB,
                           c.m_bOnBlockChara, c.m_bActive, c.m_bOnScreen};
  out += " f=";
  for (int32_t f : flags) out += static_cast<char>('0' + (f != 0 ? 1 : 0));
  PutInt(out, " inv=", c.m_nInvincible);
  out += " fl=";
  for (const cRunFlow& f : c.m_vRunFlow) {
    if (!f.m_bRunning) continue;
    out += std::to_string(f.m_nIndex);
    out += '.';
    out += std::to_string(f.m_nCur);
    out += ',';
  }
  bool anyVar = false;
  for (int32_t v : c.m_vVar) anyVar = anyVar || v != 0;
  if (anyVar) PutNonZero(out, " var=", c.m_vVar, 0);
}

void PutShot(std::string& out, const cShot& s) {
  PutInt(out, " | s", s.m_nKey);
  PutInt(out, " o=", s.m_nOwnerKey);
  PutPair(out, " ", s.m_dX, s.m_dY);
  PutPair(out, " v=", s.m_dShotVx, s.m_dShotVy);
  PutInt(out, " r=", s.m_nRangeLeft);
  PutInt(out, ",", s.m_nLifeLeft);
}

void PutItem(std::string& out, const cItem& item) {
  PutInt(out, " | i", item.m_nKey);
  PutPair(out, " ", item.m_dX, item.m_dY);
  out += " a=";
  out += static_cast<char>('0' + (item.m_bActive != 0 ? 1 : 0));
  out += static_cast<char>('0' + (item.m_bOnScreen != 0 ? 1 : 0));
  PutInt(out, " l=", item.m_nLife);
}

}  // namespace

std::string StateLine(const cGameState& game) {
  std::string out;
  out.reserve(1024);
  PutInt(out, "f=", game.m_nFrame);
  PutInt(out, "/", game.m_nHitStepTotal);
  PutInt(out, " seed=", game.m_nRandSeed);
  PutInt(out, " rand=", CurrentContext().nRandState);
  PutPair(out, " scroll=", game.m_ScrollX.m_dPos, game.m_ScrollY.m_dPos);
  PutInt(out, " time=", game.m_nTime);
  PutInt(out, ",", game.m_nPlayFrame);
  PutInt(out, " end=", game.m_nEndRequest);
  for (const cHero& h : HeroList) PutChara(out, h);
  for (const cNpc& n : NpcList) PutChara(out, n);
  for (const cShot& s : game.m_ShotList) PutShot(out, s);
  for (const cItem& i : ItemList) PutItem(out, i);
  PutNonZero(out, " | sv=", game.m_vStageVar, 0);
  PutNonZero(out, " cv=", g_SaveData.vCommonVars, 0);
  PutInt(out, " | score=", g_SaveData.nStageScore);
  PutInt(out, ",", g_SaveData.nScoreTotal);
  PutInt(out, " lives=", g_SaveData.nLives);
  return out;
}

uint64_t StateLineHash(const std::string& line) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (char c : line) {
    h ^= static_cast<uint8_t>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string StateLineWithHash(const cGameState& game) {
  std::string line = StateLine(game);
  char buf[32];
  std::snprintf(buf, sizeof buf, " hash=%016" PRIx64, StateLineHash(line));
  return line + buf;
}
