// The game scene's messages, effects and pictures: drawn each frame by the
// stage picture, cleared at each stage start, and made by the engine's
// hooks (hit effects, the icon of a taken item).
#include <iterator>

#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_queue_scope.h"
#include "media/draw/dd_surface_lists.h"
#include "play/scene_game.h"
#include "play/show/show_install.h"

void cSceneGame::DrawPictures(DDSURFACEDATA* surface, int32_t layer, int32_t bFreeze) {
  auto pic = g_PictureBmp.begin();
  for (auto it = m_PictureList.begin(); it != m_PictureList.end();) {
    DDSURFACEDATA* own = pic != g_PictureBmp.end() ? &*pic : nullptr;
    if (it->m_nLayer != layer || it->Draw(surface, own, bFreeze) == 0) {
      ++it;
      if (pic != g_PictureBmp.end()) ++pic;
      continue;
    }
    if (pic != g_PictureBmp.end()) ++pic;
    it = ErasePicture(it);
  }
}

std::list<cPicture>::iterator cSceneGame::ErasePicture(std::list<cPicture>::iterator it) {
  const auto index = std::distance(m_PictureList.begin(), it);
  if (index < static_cast<ptrdiff_t>(g_PictureBmp.size()))
    DDRemoveSurfaceFromList(g_PictureBmp, g_PictureBmpDesc,
                            &*std::next(g_PictureBmp.begin(), index));
  return m_PictureList.erase(it);
}

void cSceneGame::DrawEffects(DDSURFACEDATA* surface, int32_t bFreeze) {
  if (m_EffectList.empty()) return;
  auto draw = [&] {
    for (auto it = m_EffectList.begin(); it != m_EffectList.end();) {
      if (it->Draw(surface, bFreeze) != 0)
        it = m_EffectList.erase(it);
      else
        ++it;
    }
  };
  if (surface == nullptr) {
    draw();
    return;
  }
  cQueueScope queue(0);
  draw();
}

void cSceneGame::DrawMessages(DDSURFACEDATA* surface, int32_t bFreeze) {
  for (auto it = m_MessageList.begin(); it != m_MessageList.end();) {
    if (it->Update(surface, bFreeze) != 0)
      it = m_MessageList.erase(it);
    else
      ++it;
  }
}

void cSceneGame::ClearPictures() {
  DDReleaseSurfaceList(g_PictureBmp);
  g_PictureBmp.clear();
  g_PictureBmpDesc.clear();
  m_PictureList.clear();
}

void cSceneGame::ClearMessageSurfaces() {
  DDReleaseSurfaceList(Off_Msg);
  Off_Msg.clear();
  g_MsgBmpDesc.clear();
  // No message keeps a surface that has gone.
  for (cMessage& m : m_MessageList) {
    m.m_lpSurface = nullptr;
    m.m_lpSurfaceDesc = nullptr;
  }
}

cShowSurfaces::~cShowSurfaces() {
  DDReleaseSurfaceList(g_PictureBmp);
  g_PictureBmp.clear();
  g_PictureBmpDesc.clear();
  DDReleaseSurfaceList(Off_Msg);
  Off_Msg.clear();
  g_MsgBmpDesc.clear();
}

void cSceneGame::AddExtraLifeNotice() {
  const cHero* hero = TheHero();
  m_MessageList.push_back(MakeExtraLifeMessage(hero != nullptr ? hero->m_nKey : 0));
}

void InstallShowHooks() {
  cEngineHooks& hooks = EngineHooks();
  hooks.startHitEffect = [](int32_t effect, const double* struck, const double* striking,
                            int32_t size) {
    cSceneGame* scene = TheSceneGame();
    if (scene == nullptr) return;
    cEffect e;
    e.Start(effect, struck, striking, size);
    scene->m_EffectList.push_back(std::move(e));
  };
  hooks.showItemMessage = [](cHero& hero, int32_t kind, int32_t index, int32_t pattern) {
    cSceneGame* scene = TheSceneGame();
    if (scene == nullptr) return;
    scene->m_MessageList.push_back(MakeItemIconMessage(hero.m_nKey, kind, index, pattern));
  };
}
