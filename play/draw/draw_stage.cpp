// The frame picture of the stage: backgrounds, tiles, pictures, the hero,
// items, characters and shots layer by layer, effects, messages, the
// screen effect, the status bar, the time, the caption and the colour
// tone.  Drawing is part of play: rectangles, animations, effects and
// gauges advance here, the characters whose death has been shown leave
// the lists, and the hero's death moves the scene on.
#include <algorithm>

#include "content/ed_stage.h"
#include "core/frame_timing.h"
#include "core/numeric.h"
#include "engine/objects/chara_lists.h"
#include "engine/rules/death_rules.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"
#include "media/draw/dd_scene.h"
#include "play/draw/layer_index.h"
#include "play/draw/object_draw.h"
#include "play/draw/scr_effect_work.h"
#include "play/draw/stage_sheets.h"
#include "play/draw/tile_cover.h"
#include "play/scene_game.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/palette_cycle.h"
#include "scene/scene_manager.h"

namespace {

// The characters from `it` to the end of the list, those of draw layer
// `layer` only (every one when it is -1); a character whose death has been
// shown leaves the list.
void DrawCharasFrom(cSceneGame& scene, std::list<cNpc>::iterator it, int32_t layer,
                    int32_t bFreeze) {
  while (it != NpcList.end()) {
    if (layer >= 0 && DrawLayerOf(it->m_Def.m_nZ) != layer) {
      ++it;
      continue;
    }
    if (scene.DrawChara(*it, bFreeze) == 1)
      it = RemoveGameObject(NpcList, it);
    else
      ++it;
  }
}

// The characters of one draw layer through the index; once a character
// is made or destroyed while drawing, the rest of the list as it is now.
void DrawLayerCharas(cSceneGame& scene, cLayerIndex& index, int32_t layer, int32_t bFreeze) {
  if (!index.NpcsHold()) index.IndexNpcs(NpcList);
  const std::vector<cLayerIndex::NpcIt>& charas = index.Npcs(layer);
  for (size_t k = 0; k < charas.size(); ++k) {
    const auto it = charas[k];
    const int32_t gone = scene.DrawChara(*it, bFreeze);
    if (!index.NpcsHold()) {
      DrawCharasFrom(scene, gone == 1 ? RemoveGameObject(NpcList, it) : std::next(it), layer,
                     bFreeze);
      return;
    }
    if (gone != 1) continue;
    RemoveGameObject(NpcList, it);
    index.KeepNpcs();  // only the character just drawn has gone
  }
}

// One index kept between frames for its room; a picture drawn while
// another is being drawn uses one of its own.
cLayerIndex g_StageLayerIndex;
bool g_bStageLayerIndexBusy = false;

// The hero, items, characters and shots, layer by layer: each layer's
// objects in list order, those made while drawing included.
void DrawObjectLayers(cSceneGame& scene, DDSURFACEDATA* target, int32_t bFreeze) {
  cLayerIndex own;
  const bool nested = g_bStageLayerIndexBusy;
  cLayerIndex& index = nested ? own : g_StageLayerIndex;
  g_bStageLayerIndexBusy = true;
  index.Drop();
  for (int32_t i = 0; i < kDrawLayers; ++i) {
    cHero* hero = TheHero();
    if (hero != nullptr && DrawLayerOf(hero->m_Def.m_nZ) == i) scene.DrawPlayer(bFreeze);
    DrawItemPass(target, i, bFreeze);
    DrawLayerCharas(scene, index, i, bFreeze);
    DrawShotLayer(target, scene, index, i, bFreeze);
  }
  if (!nested) {
    index.Drop();
    g_bStageLayerIndexBusy = false;
  }
}

}  // namespace

void cSceneGame::DrawStage(int32_t bLive, int32_t bFreeze, int32_t bTimeWarn,
                           int32_t bCaption) {
  if (RotationSheetsLost()) BuildShotSheets();
  if (m_ScrEffect.sIndex != 0) DDSetVirtualMode(1);
  DDSURFACEDATA* target = StageTarget();
  ScrollBackgrounds();
  const bool hideStage = !bLive && m_nStep == 3 && g_SystemData.bPauseHidesStage;
  // The back tiles drawn after the back pictures hide the cells they cover
  // with an opaque picture: the back layers leave those out.  (The pictures
  // in between only blend into the pixels they draw on, which the tiles
  // then overwrite.)
  cTileCover cover;
  if (!hideStage)
    FindTileCover(cover, target, DoubleToInt32(m_ScrollX.m_dPos), DoubleToInt32(m_ScrollY.m_dPos));
  SetBackgroundCover(cover.any ? &cover : nullptr);
  DrawBackgrounds(target, 0);
  SetBackgroundCover(nullptr);
  if (hideStage) {
    DrawBackgrounds(target, 1);
    DrawColorTone(bFreeze);
    return;
  }
  DrawPictures(target, 0, bFreeze);
  DrawMapTiles(target, 0);
  if (g_Stage.m_bDrawLayers) {
    DrawObjectLayers(*this, target, bFreeze);
  } else {
    if (TheHero() != nullptr) DrawPlayer(bFreeze);
    DrawItemPass(target, 0, bFreeze);
    DrawCharasFrom(*this, NpcList.begin(), -1, bFreeze);
    DrawShotPass(target, *this, 0, 0, bFreeze);
  }
  DrawMapTiles(target, 1);
  DrawBackgrounds(target, 1);
  DrawDistanceCondAreas(target);
  if (cHero* hero = TheHero()) hero->DrawOverlay(target);
  DrawPictures(target, 1, bFreeze);
  DrawEffects(target, bFreeze);
  DrawMessages(target, bFreeze);
  DrawScrEffect(bFreeze);
  DrawHud(target);
  DrawTimeLimit(target, bTimeWarn);
  if (bCaption) DrawCaption(target);
  AnimatePalette();
  DrawColorTone(bFreeze);
}

void cSceneGame::DrawPlayer(int32_t bFreeze) {
  cHero* hero = TheHero();
  if (hero == nullptr) return;
  DDSURFACEDATA* dst = StageTarget();
  hero->UpdateScreenRect();
  if (!hero->m_bDead) {
    hero->Draw(dst, bFreeze);
    hero->DrawHpGauge(dst);
    hero->DrawSpGauge(dst);
    return;
  }
  // The menus and captions that follow a death draw the stage every
  // frame: the death is completed once (one life, one choice of step).
  if (hero->m_bDeathDone != 0) return;
  if (hero->DrawWithEffect(dst, bFreeze) == 0) return;
  hero->m_bDeathDone = 1;
  if (g_SceneManager.m_nTitleItem == kTitleReplay) {
    g_SaveData.RestoreVariables(1, g_SceneManager.m_nGameMode, g_bDirectStart);
    SetStage(1, 1);
    SetStep(1);
    return;
  }
  if (!UseLife()) {
    SetStep(6);
    return;
  }
  if (g_Stage.m_bCarryIn) g_SaveData.ClearCarryFlags();
  g_SaveData.RestoreVariables(0, g_SceneManager.m_nGameMode, g_bDirectStart);
  if (g_SceneManager.m_nGameMode == kModeStory && g_SystemData.bMissMenu) {
    SetStep(5);
    return;
  }
  SetStage(1, 0);
  SetStep(1);
}

int32_t cSceneGame::DrawChara(cNpc& chara, int32_t bFreeze) {
  DDSURFACEDATA* dst = StageTarget();
  if (chara.m_bDead) {
    chara.UpdateRect();
    return chara.DrawWithEffect(dst, bFreeze);
  }
  if (chara.m_bOnScreen) {
    chara.UpdateRect();
    if (chara.m_bNotDrawn) {
      chara.UpdateAnimes(bFreeze);
      chara.StepEffect(bFreeze);
    } else {
      chara.Draw(dst, bFreeze);
    }
    chara.DrawHpGauge(dst);
    chara.DrawSpGauge(dst);
    if (!chara.m_bNotDrawn) chara.DrawBadgeIcon(dst);
    return 0;
  }
  if (chara.m_bAppeared) {
    chara.UpdateRect();
    chara.UpdateAnimes(bFreeze);
    chara.StepEffect(bFreeze);
  }
  return 0;
}
