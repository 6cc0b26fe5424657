// The colour tone's start from the screen-colour command, and its drawing
// at the end of the stage picture: an overlay of the colour in texture
// mode, the screen palette blended toward it in surface mode at 8 bits.
#include "play/draw/color_tone.h"

#include <algorithm>

#include "core/numeric.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/fx/fx_palette.h"
#include "media/fx/fx_tint.h"
#include "play/draw/scr_effect_work.h"
#include "play/scene_game.h"
#include "scene/palette_cycle.h"

namespace {

constexpr int32_t kNone = 255;  // transparency of an invisible overlay

uint8_t Byte(int32_t v) { return static_cast<uint8_t>(v); }

// The colour over the whole screen at transparency `alpha`: a work surface
// filled with it and blended over the picture.
void DrawOverlay(int32_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
  DDSURFACEDATA* target = StageTarget();
  DDSURFACEDATA* work = ScreenWorkSurface();
  if (target == nullptr || work == nullptr) return;
  const uint32_t colour =
      0xFF000000u | (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
  DDFillSurfaceColor(work, colour);
  DDAlphaBlt(target, 0, 0, kScreenWidth, kScreenHeight, work, 0, 0, 0, nullptr,
             std::clamp(alpha, 0, kNone));
}

// Surface mode at 8 bits: the screen palette blended toward the colour,
// the saved palette's weight the transparency `alpha`, and shown.  The
// blend weighs by 256ths: no tone (255) is the whole saved palette, so
// that a flash's end gives the saved colours back exactly.
void BlendScreenPalette(int32_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
  const int32_t factor = alpha >= kNone ? 256 : alpha;
  DDBlendPalette(g_Palette, 0, 255, factor, red, green, blue, g_PaletteSaved);
  ShowPaletteEntries(0, 255);
}

}  // namespace

void cColorTone::Reset() { *this = cColorTone{}; }

void cColorTone::Set(const int32_t* p) {
  if (p[4] != 0) {
    const bool paletteMode = DDIsSurfaceMode() && g_DDConfig.nBpp == 8;
    if (!DDIsSurfaceMode() && m_bActive == 0) return;
    if (paletteMode && m_bSet == 0) return;
  }
  m_cPrevRed = m_cRed;
  m_cPrevGreen = m_cGreen;
  m_cPrevBlue = m_cBlue;
  m_nPrevStrength = m_nStrength;
  m_nPrevAlpha = m_nAlpha;
  m_cRed = Byte(p[0]);
  m_cGreen = Byte(p[1]);
  m_cBlue = Byte(p[2]);
  m_nStrength = p[3];
  m_bReturn = p[4];
  m_nDuration = static_cast<int32_t>(static_cast<uint32_t>(p[5]) * 6u);
  m_bFlash = p[6];
  m_nFlashCount = p[7];
  m_bActive = 1;
  m_nCounter = 0;
  m_nFlashesDone = 0;
  if (p[4] == 0) {
    m_nAlpha = 0;
    m_bSet = 1;
  } else {
    m_cRed = m_cPrevRed;
    m_cGreen = m_cPrevGreen;
    m_cBlue = m_cPrevBlue;
    m_nStrength = m_nPrevStrength;
    m_nAlpha = m_nPrevAlpha;
  }
}

void cSceneGame::DrawColorTone(int32_t bFreeze) {
  cColorTone& t = m_ColorTone;
  if (t.m_bActive == 0) return;
  // Texture mode is the reference: without a drawing layer the tone runs
  // as there, unseen.
  const bool texture = !DDIsSurfaceMode();
  if (!texture && g_DDConfig.nBpp != 8) {
    t.m_bActive = 0;  // no tone without a palette to blend
    return;
  }
  if (!texture && bFreeze) return;
  const double f = t.m_nDuration == 0 ? 1.0 : static_cast<double>(t.m_nCounter) / t.m_nDuration;
  const int32_t a = DoubleToInt32(255.0 - f * t.m_nStrength * 2.55);
  const int32_t back = DoubleToInt32(t.m_nPrevAlpha + f * (kNone - t.m_nPrevAlpha));
  const auto show = [&](int32_t alpha, uint8_t r, uint8_t g, uint8_t b) {
    if (texture)
      DrawOverlay(alpha, r, g, b);
    else
      BlendScreenPalette(alpha, r, g, b);
  };
  if (t.m_bFlash != 0) {
    if (t.m_nCounter < t.m_nDuration) {
      t.m_nAlpha = a;
      show(a, t.m_cRed, t.m_cGreen, t.m_cBlue);
    } else {
      t.m_nAlpha = kNone;
      show(kNone, t.m_cRed, t.m_cGreen, t.m_cBlue);
      t.m_nCounter = 0;
      if (++t.m_nFlashesDone >= t.m_nFlashCount) t.m_bActive = 0;
    }
  } else if (t.m_bReturn != 0) {
    t.m_nAlpha = std::min(back, kNone);
    show(t.m_nAlpha, t.m_cPrevRed, t.m_cPrevGreen, t.m_cPrevBlue);
    if (t.m_nCounter >= t.m_nDuration) t.m_bActive = 0;
  } else {
    // The plain tone holds its full strength once its time has run.
    const double held = std::min(f, 1.0);
    t.m_nAlpha = DoubleToInt32(255.0 - held * t.m_nStrength * 2.55);
    show(t.m_nAlpha, t.m_cRed, t.m_cGreen, t.m_cBlue);
    if (t.m_nCounter >= t.m_nDuration) {
      if (!texture || t.m_nStrength == 0) t.m_bActive = 0;
      return;
    }
  }
  if (!bFreeze && t.m_bActive != 0) ++t.m_nCounter;
}
