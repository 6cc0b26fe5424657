// The gallery's ground, dummy, spark, exit pad and items.
#include <utility>
#include <vector>

#include "content/ed_flow.h"
#include "tools/make_demo/demo_cmds.h"
#include "tools/make_demo/demo_gallery_parts.h"
#include "tools/make_demo/demo_stage.h"

namespace demo {
namespace {

// A flow of the dummy: on `trigger`, a character effect, while a
// condition of `condKind` holds.
cEdFlow DummyFlow(uint8_t trigger, uint8_t condKind, int32_t effect) {
  cEdFlow f = Flow({Cmd(kCmdCharaEffect, 0, {effect, 0, 0}), Cmd(kCmdWait, 5)});
  f.m_nTrigger = trigger;
  cEdCond cond;
  cond.m_nKind = condKind;
  cond.m_sVarIndex = 1;
  if (condKind == 7) {  // within ten half blocks of the hero, not drawn
    cond.m_nValue = 10;
    cond.m_nShape = 6;
  }
  f.m_Conds = {cond};
  return f;
}

cEdCmd GalleryFlowChange() {
  cEdCmd c = ItemCmd(kCmdStageClear);
  c.m_nKind = kItemCmdFlowChange;
  c.m_Params.assign(static_cast<size_t>(c.ParamCount()), 0);
  c.m_Params[1] = 26;  // flow Z, added to the hero: it blinks when hurt
  cEdFlow hurt = Flow({Cmd(kCmdCharaEffect, 0, {2, 0, 0})});
  hurt.m_nId = 26;
  hurt.m_nTrigger = 1;
  c.m_Flows = {hurt};
  return c;
}

}  // namespace

cEdBlock GalleryGround() { return SolidBlock("Ground", 33); }

cEdChara GalleryDummy() {
  cEdChara c = Computer("Dummy", kDummyPicture, 1);
  c.m_nMaxHp = 99;
  c.m_nActivity = 3;
  // Every event from "damaged" (1) to "hit by an attack" (20) but the two
  // of being ridden, which the exit pad answers; the conditions take the
  // seven kinds in turn.
  for (uint8_t trigger = 1; trigger <= 20; ++trigger) {
    if (trigger == 16 || trigger == 17) continue;
    const int32_t effect = kGalleryFirstDrawMode + trigger % 14;
    c.m_Flows.push_back(DummyFlow(trigger, static_cast<uint8_t>(1 + trigger % 7), effect));
  }
  return c;
}

cEdChara GallerySpark() {
  cEdChara c = Computer("Spark", kSparkPicture, 2);
  c.m_nFlying = 1;
  c.m_nInvincible = 2;
  cEdCmd spin = Walk(kCmdCircleMove, kDirForward, 20, 10, true);
  spin.m_pMove->m_sHoming = 2;
  spin.m_pMove->m_sDistance = 360;
  c.m_Flows = {Flow({spin})};
  return c;
}

cEdChara GalleryExitPad() {
  cEdChara c = Computer("Exit pad", 23, 2);
  c.m_nGraphicKind = kGraphicBlock;
  c.m_bBlockChara = 1;  // a block character: the hero stands on it
  c.m_nFlying = 1;
  c.m_nInvincible = 2;
  c.m_nActivity = 3;
  cEdFlow ridden = Flow({Cmd(kCmdStageClear, 0)});
  ridden.m_nTrigger = 16;
  cEdFlow carried = Flow({Cmd(kCmdPlaySound, 0, {kGalleryJumpSound}), Cmd(kCmdWait, 10)});
  carried.m_nTrigger = 17;
  c.m_Flows = {ridden, carried};
  return c;
}

cEdItem GalleryGiftBox() {
  cEdCmd warp = ItemCmd(kCmdWarp);
  warp.NewMove();
  return Item("Gift box", 3,
              {GalleryFlowChange(), ItemCmd(kCmdGameWait, {3}), warp,
               ItemCmd(kCmdSetTarget, {0, 1}),
               ItemCmd(kCmdStatusOp, {1, 1, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
               ItemCmd(kCmdStatusOp2, {0, 2, 0}), ItemCmd(kCmdVanish, {1, 1, 0}),
               ItemCmd(kCmdGetItem, {1, kGalleryChimeItem}),
               ItemCmd(kCmdChangeGraphic, {1, kGalleryHeroPicture, 0}),
               ItemCmd(kCmdChangeAnimeSet, {0}), ItemCmd(kCmdPlayAnime, {0})});
}

cEdItem GalleryMusicBox() {
  return Item("Music box", 7,
              {ItemCmd(kCmdArrange, {kCmdPlaySound, 0, 0, 3, kGalleryJumpSound}),
               ItemCmd(kCmdLoop, {2, 1}), ItemCmd(kCmdPlaySound, {0}),
               ItemCmd(kCmdPlayBgm, {kGalleryMidiBgm, 0})});
}

cEdItem GalleryChime() { return Item("Chime", 6, {ItemCmd(kCmdPlaySound, {kGalleryJumpSound})}); }

}  // namespace demo
