// The running screen effect turns the stage picture drawn so far into the
// picture shown: the handler of its kind draws it and steps it, and when
// it reports the end the effect stops and the picture goes back to the
// screen.  Kinds that slide the picture, shake it and blink it are here;
// the others are in scr_effect_kinds.cpp.
#include "play/draw/scr_effect_draw.h"

#include <algorithm>
#include <cmath>

#include "core/checked.h"
#include "core/numeric.h"
#include "engine/objects/chara_lists.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_scene.h"
#include "play/draw/scr_effect_work.h"
#include "project/database.h"

namespace {

constexpr int32_t kLastKind = kScrEffectHandlers - 1;

// Moves a shake's offset toward +a (direction 0) or -a (direction 1) by d;
// at the bound it stops there and turns.
void MoveShake(cScrEffectState& e, double a, double d) {
  if (e.nWork[0] == 0) {
    e.dOffset += d;
    if (e.dOffset >= a) {
      e.dOffset = a;
      e.nWork[0] = 1;
    }
  } else {
    e.dOffset -= d;
    if (e.dOffset <= -a) {
      e.dOffset = -a;
      e.nWork[0] = 0;
    }
  }
}

// The shake's move per frame: amplitude x count x 4 over the run's frames
// (no move for a run of no time).
double ShakeSpeed(const int32_t* v) {
  if (v[0] == 0) return 0.0;
  return static_cast<double>(v[1]) * v[2] * 4.0 / (static_cast<double>(v[0]) * 6.0);
}

// The shake's offset in whole pixels, kept within a screen's width.
int32_t ShakePixels(const cScrEffectState& e, int32_t size) {
  return std::clamp(DoubleToInt32(e.dOffset), -size, size);
}

}  // namespace

const ScrEffectHandler ScrEffectHandlerTable[kScrEffectHandlers] = {
    &cSceneGame::ScrEffectNone,   &cSceneGame::ScrEffectMove,   &cSceneGame::ScrEffectShakeX,
    &cSceneGame::ScrEffectShakeY, &cSceneGame::ScrEffectSplitX, &cSceneGame::ScrEffectSplitY,
    &cSceneGame::ScrEffectWaveX,  &cSceneGame::ScrEffectWaveY,  &cSceneGame::ScrEffectBlink,
    &cSceneGame::ScrEffectRotate, &cSceneGame::ScrEffectCircle, &cSceneGame::ScrEffectZoom,
    &cSceneGame::ScrEffectLens,   &cSceneGame::ScrEffectMosaic,
};

cScrEffectPicture TakeScrEffectPicture(int32_t fill, bool redrawn) {
  cScrEffectPicture pic{StageTarget(), ScreenWorkSurface()};
  if (pic.target == nullptr || pic.work == nullptr) return cScrEffectPicture{};
  const bool screenSized =
      pic.target->nWidth == kScreenWidth && pic.target->nHeight == kScreenHeight;
  if (!((fill || redrawn) && screenSized && DDTradePixels(pic.work, pic.target)))
    DDBlt(pic.work, 0, 0, kScreenWidth, kScreenHeight, pic.target, 0, 0, 0);
  if (fill) DDFillRect(pic.target, 0, 0, kScreenWidth, kScreenHeight, kBackdropColour);
  return pic;
}

void HeroScreenCentre(int32_t& cx, int32_t& cy) {
  const cHero* hero = TheHero();
  cx = hero != nullptr ? hero->CentreX() : kScreenWidth / 2;
  cy = hero != nullptr ? hero->CentreY() : kScreenHeight / 2;
}

const int32_t* ScrEffectValues(const cScrEffectState& effect) {
  static const int32_t kNone[kEffectParamCount] = {};
  const cDbScrEffect* record = effect.Record();
  return record != nullptr ? record->m_nParam : kNone;
}

void cSceneGame::DrawScrEffect(int32_t bFreeze) {
  if (m_ScrEffect.sIndex == 0) return;
  const std::vector<cDbScrEffect>& records = g_Database.m_ScrEffect;
  const int32_t kind = records.empty() ? -1 : CheckedAt(records, m_ScrEffect.sIndex).m_nKind;
  // A kind no handler knows (a damaged record) ends at once.
  int32_t ended = 1;
  if (kind >= 0 && kind <= kLastKind) ended = (this->*ScrEffectHandlerTable[kind])(bFreeze);
  if (ended == 0) return;
  m_ScrEffect.sIndex = 0;
  DDSetVirtualMode(0);
}

int32_t cSceneGame::ScrEffectNone(int32_t /*bFreeze*/) {
  if (DDIsTextureMode()) DDSetVirtualMode(0);
  return 0;
}

int32_t cSceneGame::ScrEffectMove(int32_t bFreeze) {
  cScrEffectState& e = m_ScrEffect;
  const int32_t* v = ScrEffectValues(e);
  DrawScrEffectPicture(TakeScrEffectPicture(1), [&](DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    DDBlt(dst, e.nWork[0], e.nWork[1], kScreenWidth, kScreenHeight, src, 0, 0, 0);
  });
  if (bFreeze) return 0;
  if (v[0] != 0) {
    e.nWork[0] = DoubleToInt32(static_cast<double>(v[3] - v[1]) / v[0] * e.m_dValue + v[1]);
    e.nWork[1] = DoubleToInt32(e.m_dValue * (v[4] - v[2]) / v[0] + v[2]);
  } else {
    e.nWork[0] = v[3];  // a move of no time is at its end at once
    e.nWork[1] = v[4];
  }
  return e.Step(0, v[0], e.m_dStep);
}

int32_t cSceneGame::ScrEffectShakeX(int32_t bFreeze) {
  cScrEffectState& e = m_ScrEffect;
  const int32_t* v = ScrEffectValues(e);
  // The strip the picture moves off and the picture moved cover the screen.
  const cScrEffectPicture pic = TakeScrEffectPicture(0, true);
  const int32_t o = ShakePixels(e, kScreenWidth);
  if (pic && o > 0) DDFillRect(pic.target, 0, 0, o + 1, kScreenHeight, kBackdropColour);
  if (pic && o < 0)
    DDFillRect(pic.target, kScreenWidth - 1 + o, 0, 1 - o, kScreenHeight, kBackdropColour);
  DrawScrEffectPicture(pic, [&](DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    DDBlt(dst, o, 0, kScreenWidth, kScreenHeight, src, 0, 0, 0);
  });
  if (bFreeze) return 0;
  MoveShake(e, v[1], ShakeSpeed(v));
  return e.Step(0, v[0], e.m_dStep);
}

int32_t cSceneGame::ScrEffectShakeY(int32_t bFreeze) {
  cScrEffectState& e = m_ScrEffect;
  const int32_t* v = ScrEffectValues(e);
  const int32_t o = ShakePixels(e, kScreenHeight);
  DrawScrEffectPicture(TakeScrEffectPicture(1), [&](DDSURFACEDATA* dst, DDSURFACEDATA* src) {
    DDBlt(dst, 0, o, kScreenWidth, kScreenHeight, src, 0, 0, 0);
  });
  if (bFreeze) return 0;
  MoveShake(e, v[1], ShakeSpeed(v));
  return e.Step(0, v[0], e.m_dStep);
}

int32_t cSceneGame::ScrEffectBlink(int32_t bFreeze) {
  cScrEffectState& e = m_ScrEffect;
  const int32_t* v = ScrEffectValues(e);
  if (e.nWork[0] >= v[1]) {
    e.nWork[0] = 0;
    e.nWork[1] = e.nWork[1] != 0 ? 0 : 1;
  }
  if (e.nWork[1] == 0) {
    // Hidden: the backgrounds cover the stage.
    DrawBackgrounds(StageTarget(), 0);
    DrawBackgrounds(StageTarget(), 1);
  }
  if (bFreeze) return 0;
  ++e.nWork[0];
  return e.Step(0, v[0], e.m_dStep);
}
