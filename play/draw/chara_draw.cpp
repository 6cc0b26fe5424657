// One drawn frame of a character: its animations, the picture through the
// draw mode of its running effect, and its mark.
#include <climits>
#include <vector>

#include "content/ed_stage.h"
#include "engine/objects/chara.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "play/draw/draw_mode.h"
#include "play/draw/sprite.h"
#include "project/database.h"
#include "project/frame_tables.h"
#include "project/system_data.h"
#include "scene/palette_cycle.h"

namespace {

constexpr int32_t kMarkCell = 32;
constexpr int32_t kMarksPerColumn = 15;
constexpr int32_t kOneSecond = 60;

// The picture of the frame, its rectangle brought up to date first (a
// position held on the screen keeps its edge there).
void PrepareSprite(cChara& c, int32_t frame, SPRITESRC* sprite) {
  c.UpdateRect();
  if (c.m_bScreenAnchorX) {
    c.m_rcDraw.left = c.m_nScreenX;
    c.m_rcDraw.right = c.m_nScreenX + c.m_nDrawW - 1;
  }
  if (c.m_bScreenAnchorY) {
    c.m_rcDraw.top = c.m_nScreenY;
    c.m_rcDraw.bottom = c.m_nScreenY + c.m_nDrawH - 1;
  }
  int32_t flash = 0;
  const int32_t graphic = c.GetDrawFrame(&flash);
  ResolveSprite(sprite, 1, c.m_Def.m_nGraphicKind, graphic, frame, &c, 0);
  if (flash > 0 && flash < kFlashColorCount) {
    sprite->bFlash = 1;
    sprite->dwFlashColor = static_cast<uint32_t>(g_FlashColor[flash].nColor);
    sprite->nFlashOp = g_FlashColor[flash].nColorOp;
  }
}

// Mark n: the 32 x 32 cell at ((n / 15) x 32, (n % 15) x 32) of the mark
// sheet at the rectangle's top-left corner; for a large character stretched
// to the rectangle from a cell of the cell size.
void DrawMark(cChara& c, DDSURFACEDATA* dst) {
  const int32_t n = c.m_Def.m_sSymbol;
  if (n <= 0 || dst == nullptr) return;
  DDSURFACEDATA* sheet = SpriteMarkSheet();
  const int32_t sx = n / kMarksPerColumn * kMarkCell;
  const int32_t sy = n % kMarksPerColumn * kMarkCell;
  if (c.m_Def.m_cScale > 1)
    DDStretchBlt(dst, c.m_rcDraw.left, c.m_rcDraw.top, c.m_nDrawW, c.m_nDrawH, sheet, sx, sy,
                 c.m_nBaseDrawW, c.m_nBaseDrawH, 1);
  else
    DDBlt(dst, c.m_rcDraw.left, c.m_rcDraw.top, kMarkCell, kMarkCell, sheet, sx, sy, 1);
}

}  // namespace

int32_t cChara::UpdateAnimes(int32_t frozen) {
  if (!frozen) {
    m_Anime.Tick();
    for (auto it = m_AnimeList.begin(); it != m_AnimeList.end();) {
      if (it->bPaused) {
        ++it;
        continue;
      }
      if (it->seq.Tick() == kAnimStepEnd) {
        it = m_AnimeList.erase(it);
        continue;
      }
      --it->nRemain;  // 32-bit, wrapping
      ++it;
    }
  }
  // The animation shown: among the scheduled ones the one nearest its end
  // (once one has run out, the latest of those run out); one started by
  // the play-animation command only while nothing else was chosen.
  const cCmdAnime* chosen = nullptr;
  int32_t best = INT_MAX;
  bool settled = false;
  for (const cCmdAnime& a : m_AnimeList) {
    if (a.bPaused) continue;
    const int32_t left = a.nRemain;
    if (settled) {
      if (left <= 0 && best <= 0 && left > best) {
        chosen = &a;
        best = left;
      }
    } else if (a.bCmdLinked) {
      if (left <= 0 && best <= 0) {
        chosen = &a;
        best = left;
        settled = true;
      } else if (left < best) {
        chosen = &a;
        best = left;
      }
    } else if (chosen == nullptr) {
      chosen = &a;
      best = INT_MAX;
    }
  }
  return chosen != nullptr ? chosen->seq.GetFrame() : m_Anime.GetFrame();
}

int32_t cChara::GetDrawFrame(int32_t* flash) const {
  int32_t graphic = m_Def.m_sGraphic;
  const std::vector<cDbAnimeSet>& sets = g_Database.m_AnimeSet;
  if (!sets.empty()) {
    const size_t i = m_nAnimeSet >= 0 && static_cast<size_t>(m_nAnimeSet) < sets.size()
                         ? static_cast<size_t>(m_nAnimeSet)
                         : 0;
    const cDbAnimeSet& set = sets[i];
    if (m_Def.m_nFlying != 0) graphic += set.m_nOffset3;
    if (m_Def.m_bZeroHitBoxes != 0) graphic += set.m_nOffset2;
    if (m_Def.m_nInvincible != 0) graphic += set.m_nOffset1;
  }
  if (flash != nullptr) {
    const int32_t k = m_Def.m_nInvincibleTint;
    const bool on = m_Def.m_nInvincible != 0 && DDIsTextureMode() &&
                    g_SystemData.bOption287 != 0 && k >= 1 && k <= 9;
    *flash = on ? k : 0;
  }
  return graphic;
}

void cChara::Draw(DDSURFACEDATA* dst, int32_t frozen) {
  const int32_t frame = UpdateAnimes(frozen);
  if (m_Def.m_bTransparent || m_bNotDrawn) {
    StepEffect(frozen);
    return;
  }
  SPRITESRC sprite;
  PrepareSprite(*this, frame, &sprite);
  if (RunDrawMode(*this, dst, sprite, frozen, 1) == 1) m_CharaEffect.sIndex = 0;
  DrawMark(*this, dst);
}

int32_t cChara::DrawWithEffect(DDSURFACEDATA* dst, int32_t frozen) {
  const int32_t user = m_nOperation == 0;
  if (m_CharaEffect.sIndex != 0) {
    const int32_t frame = UpdateAnimes(frozen);
    SPRITESRC sprite;
    PrepareSprite(*this, frame, &sprite);
    const int32_t draw = m_Def.m_bTransparent || m_bNotDrawn ? 0 : 1;
    if (RunDrawMode(*this, dst, sprite, frozen, draw) == 0) return 0;
    m_CharaEffect.sIndex = 0;
    return user ? 0 : 1;
  }
  if (!user) return 1;
  // The user's character stays a second longer after its effect.
  const int32_t rate = g_Stage.m_nFrameRate > 0 ? g_Stage.m_nFrameRate : kOneSecond;
  if (m_nAfterEffect < INT_MAX) ++m_nAfterEffect;
  return m_nAfterEffect > rate ? 1 : 0;
}
