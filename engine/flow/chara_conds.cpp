// A character's own checks: status condition 2, status condition 3 and the
// distance condition.
#include <cmath>
#include <cstdlib>

#include "content/ed_cond.h"
#include "engine/flow/compare.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_def.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/game_state.h"

namespace {

constexpr int32_t kSubjectSystem = 5;

// Subject 0 the character itself, 1 to 4 its target slots; null when the
// slot is empty or the number names none.
cChara* StatusSubject(cChara& self, int32_t subject) {
  if (subject == 0) return &self;
  if (subject >= 1 && subject <= 4) return self.m_vTarget[static_cast<size_t>(subject - 1)];
  return nullptr;
}

// A span [lo, hi] around a rectangle edge on one axis.
struct cSpan {
  int64_t lo = 0;
  int64_t hi = 0;
};

cSpan DistRange(int64_t p, int64_t s, int64_t b, int64_t f, bool whole) {
  const int64_t c = p + s / 2;
  if (whole && b == 0 && f == 0) return cSpan{p, p + s / 2 * 2};
  return cSpan{(b != 0 ? p : c) - b, (f != 0 ? c + s / 2 : c) + f};
}

}  // namespace

int32_t cChara::CheckStatusCond2(const cEdCond& cond) {
  const int32_t item = cond.m_nStatus;
  const int32_t w = cond.m_sVarIndex;
  if (cond.m_nSubject == kSubjectSystem) {
    if (item == 0 || item == 1)
      return CompareValues(g_lpSceneGame->m_nSystemValue[item], w, cond.m_nOperator);
    return 0;
  }
  cChara* s = StatusSubject(*this, cond.m_nSubject);
  if (s == nullptr) return 0;
  const cEdChara& d = s->m_Def;
  int32_t v;
  switch (item) {
    case 1:
      v = DefTransparent(d);
      break;
    case 2:
      v = DefFacingLock(d);
      break;
    case 3:
      v = DefFlyType(d);
      break;
    case 4:
      v = DefInvincible(d);
      break;
    case 5:
      v = DefScale(d);
      break;
    case 6:
      v = DefRideScroll(d);
      break;
    default:
      return 0;
  }
  return CompareValues(v, w, cond.m_nOperator);
}

int32_t cChara::CheckStateCond(const cEdCond& cond) {
  const int32_t item = cond.m_nStatus;
  const int32_t subject = cond.m_nSubject;
  bool result;
  if (item == 4) {
    if (subject >= 1 && subject <= 4) {
      const cChara* t = m_vTarget[static_cast<size_t>(subject - 1)];
      result = t != nullptr && !t->m_bDead;
    } else {
      result = true;
    }
  } else {
    cChara* s = StatusSubject(*this, subject);
    if (s == nullptr) return 0;
    switch (item) {
      case 0:
        result = s->m_nDir == 0;
        break;
      case 1:
        result = s->m_nDir == 1;
        break;
      case 2:
        if (DefFlyType(s->m_Def) != 0)
          result = false;
        else
          result = s->m_bOnBlockChara || !(s->m_bJump || s->m_bJump2 || s->m_bInAir);
        break;
      case 3:
        result = s->m_nOperation != 0 ? s->m_bOnScreen != 0 : s->IsOnScreen() != 0;
        break;
      default:
        return 0;
    }
  }
  if (cond.m_nOperator == 1) result = !result;
  return result ? 1 : 0;
}

int32_t cChara::CheckDistanceCond(const cEdCond& cond) {
  // Only the hero and the four target slots can be measured against.
  cChara* s;
  if (cond.m_nSubject == 0)
    s = TheHero();
  else if (cond.m_nSubject >= 1 && cond.m_nSubject <= 4)
    s = m_vTarget[static_cast<size_t>(cond.m_nSubject - 1)];
  else
    return 0;
  if (s == nullptr) return 0;
  const int64_t r = int64_t{cond.m_sRightVarIndex} + int64_t{cond.m_nValue} * 16;
  const cGameState& game = *g_lpSceneGame;
  UpdateRect();
  const bool oldReplay = game.m_nReplayVersion >= 0 && game.m_nReplayVersion <= 781;
  if (!game.m_Rules.bSkipSubjectRect && !oldReplay) s->UpdateRect();

  bool in;
  const int32_t shape = cond.m_nShape;
  if (shape == 6) {
    const double dx = (m_dX + m_dRight) / 2 - (s->m_dX + s->m_dRight) / 2;
    const double dy = (m_dY + m_dBottom) / 2 - (s->m_dY + s->m_dBottom) / 2;
    in = std::sqrt(dx * dx + dy * dy) <= static_cast<double>(r);
  } else if (shape >= 0 && shape <= 5) {
    const bool horizontal = shape <= 2;
    const bool right = m_nDir == 1;
    int64_t b = 0;
    int64_t f = 0;
    bool whole = false;
    switch (shape) {
      case 0:
      case 3:
        b = f = r;
        whole = true;
        break;
      case 1:
        (right ? f : b) = r;
        break;
      case 2:
        (right ? b : f) = r;
        break;
      case 4:
        (right ? f : b) = r;
        break;
      case 5:
        (right ? b : f) = r;
        break;
    }
    cSpan mine;
    cSpan theirs;
    if (horizontal) {
      mine = DistRange(m_rcDraw.left, m_nDrawW, b, f, whole);
      theirs = cSpan{int64_t{s->m_rcDraw.left} + s->m_nDrawOfsX,
                     int64_t{s->m_rcDraw.right} - s->m_nDrawOfsX};
    } else {
      mine = DistRange(m_rcDraw.top, m_nDrawH, b, f, whole);
      // A subject whose box reaches the bottom of its picture keeps its
      // whole lower edge.
      const bool boxAtBottom = s->m_nDrawOfsY + s->m_nHeight >= s->m_nDrawH;
      const bool reduce = game.m_Rules.bPlainVerticalDistance || !boxAtBottom;
      theirs = cSpan{int64_t{s->m_rcDraw.top} + s->m_nDrawOfsY,
                     int64_t{s->m_rcDraw.bottom} - (reduce ? s->m_nDrawOfsY : 0)};
    }
    in = theirs.lo <= mine.hi && theirs.hi >= mine.lo;
  } else {
    return 0;
  }
  if (cond.m_nOperator == 0) return in ? 1 : 0;
  if (cond.m_nOperator == 1) return in ? 0 : 1;
  return 0;
}
