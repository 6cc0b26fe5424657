// The gallery's conductor and the tour it runs once.
#include <iterator>
#include <utility>
#include <vector>

#include "content/ed_flow.h"
#include "tools/make_demo/demo_cmds.h"
#include "tools/make_demo/demo_gallery_parts.h"

namespace demo {
namespace {

// Message parameters by their numbers: 0 position, 1 and 2 tiles, 5 clamp,
// 6 display mode, 7 tenths, 8 stop, 12 by ID, 13 the ID, 14 framed, 15
// erase.
struct TourMessage {
  int32_t pos = 0;
  int32_t tileX = 0, tileY = 0;
  int32_t mode = 2;
  int32_t tenths = 20;
  int32_t stop = 0;
  int32_t id = 0;  // 0: not by ID
  int32_t erase = 0;
};

cEdCmd TourSay(const char* text, const TourMessage& m) {
  cEdCmd c = Cmd(kCmdMessage, 0,
                 {m.pos, m.tileX, m.tileY, 0, 0, 1, m.mode, m.tenths, m.stop, 0, 0, 0,
                  m.id != 0 ? 1 : 0, m.id, 1, m.erase, 0, 0});
  c.m_strName = text;
  return c;
}

// Picture parameters: 0 picture (0 erases), 1 position mode, 6 layer, 7
// scale, 8 display mode, 9 tenths, 11 screen-fixed, 12 by ID, 13 the ID.
cEdCmd TourPicture(int32_t picture, int32_t mode, int32_t tenths, int32_t id) {
  return Cmd(kCmdPicture, 0,
             {picture, 0, 0, 0, 0, 0, 1, 100, mode, tenths, 0, 1, id != 0 ? 1 : 0, id, 0});
}

// A movement of `kind` with its record's speed, target and time.
cEdCmd TourMove(uint8_t kind, int16_t tenths, int16_t speed) {
  cEdCmd c = Walk(kind, kDirForward, speed, tenths, true);
  c.m_pMove->m_nTargetSlot = 0;
  return c;
}

// A harmless volley: no power, a short life, away from the map's blocks.
cEdCmd TourShot(uint8_t formation, uint8_t moveType, std::vector<int16_t> values = {}) {
  cEdCmd c = Shoot(static_cast<uint16_t>(1 + moveType % 2), moveType, 40, 20);
  cEdShot& s = *c.m_pShot;
  s.m_nFormation = formation;
  for (size_t i = 0; i < values.size() && i < 3; ++i) s.m_sFormationValue[i] = values[i];
  s.m_nCount = 3;
  s.m_nPower = 0;
  s.m_nAimTarget = 2;  // around the conductor itself
  s.m_nThroughBlocks = 1;
  s.m_bLifeLimit = 1;
  s.m_sLife = 20;
  return c;
}

// A summon of palette entry `index` (1 block, 2 character, 3 item kind of
// command) in a formation, from the stage palette, for `tenths`.
cEdCmd TourSummon(uint8_t kind, uint16_t index, uint8_t formation, int16_t tenths) {
  cEdCmd c = Cmd(kind, 0);
  c.NewShot();
  cEdShot& s = *c.m_pShot;
  s.m_nCount = 1;
  s.m_nFormation = formation;
  s.m_sFormationValue[0] = 2;
  s.m_sFormationValue[1] = 1;
  s.m_nAimTarget = 2;
  s.m_sOffsetY = -64;
  s.m_nSummonSource = 1;
  s.m_wSummonIndex = index;
  s.m_sRange = tenths;
  return c;
}

std::vector<cEdCmd> TourMovements() {
  cEdCmd circle = TourMove(kCmdCircleMove, 20, 20);
  circle.m_pMove->m_sHoming = 3;      // the radius, half blocks
  circle.m_pMove->m_sDistance = 360;  // the end angle
  return {Cmd(kCmdSetTarget, 0, {0, 0}),       // the hero is target 1
          circle,
          TourMove(kCmdRushMove, 5, 30),
          TourMove(kCmdHomingMove, 10, 20),
          TourMove(kCmdAvoidScreenMove, 5, 20),
          TourMove(kCmdCancelMove, 0, 0),
          [] {
            cEdCmd warp = Cmd(kCmdWarp, 0);
            warp.NewMove();
            warp.m_pMove->m_sDistance = 4;
            return warp;
          }(),
          Cmd(kCmdTurn, 0, {2}),
          Cmd(kCmdWait, 5)};
}

std::vector<cEdCmd> TourShots() {
  // Each volley one shot larger than the last: the arrange command adds 1
  // to the next shot's count (parameter 5).
  const cEdCmd more = Cmd(kCmdArrange, 0, {kCmdShot, 5, 1, 3, 1});
  cEdCmd sword = Cmd(kCmdSword, 0);
  sword.NewShot();
  sword.m_pShot->m_nPower = 0;
  return {TourShot(1, 2), Cmd(kCmdWait, 5), more, TourShot(2, 3, {30}), Cmd(kCmdWait, 5),
          TourShot(3, 4, {0, 1, 0}), Cmd(kCmdWait, 5), TourShot(4, 5), Cmd(kCmdWait, 5),
          TourShot(5, 6, {6}), Cmd(kCmdWait, 5), TourShot(0, 7), TourShot(0, 8), TourShot(0, 9),
          Cmd(kCmdWait, 10), sword, Cmd(kCmdWait, 5), Cmd(kCmdVanish, 0, {3, 0, 1})};
}

std::vector<cEdCmd> TourSummons() {
  return {TourSummon(kCmdBlockSummon, kGalleryGroundBlock, 3, 0),
          TourSummon(kCmdCharaSummon, kGallerySparkChara, 5, 30),
          TourSummon(kCmdItemSummon, kGalleryCoinItem, 4, 50),
          Cmd(kCmdWait, 10),
          Cmd(kCmdGetItem, 0, {1, kGalleryChimeItem}),
          Cmd(kCmdFlowOp, 0, {0, 2, 2, 0})};  // starts flow B
}

std::vector<cEdCmd> TourMessages() {
  TourMessage kept{7, 2, 2, 1, 0, 0, 1, 0};  // screen tiles, until the stage ends, ID 1
  TourMessage replaced{8, 10, 3, 2, 20, 0, 1, 0};
  TourMessage erased{0, 0, 0, 2, 0, 0, 1, 1};
  return {TourSay("Below me", {2, 0, 0, 2, 10}),
          TourSay("On me", {3, 0, 0, 2, 10}),
          TourSay("Below you", {5, 0, 0, 2, 10}),
          TourSay("On you", {6, 0, 0, 2, 10}),
          TourSay("Kept by its ID", kept),
          Cmd(kCmdWait, 10),
          TourSay("Replaced, on the stage", replaced),
          Cmd(kCmdWait, 10),
          TourSay("", erased),
          TourSay("A pause", {0, 0, 0, 2, 5, 1})};
}

std::vector<cEdCmd> TourPictures() {
  return {TourPicture(kGallerySignPicture, 1, 0, 2), Cmd(kCmdWait, 5),
          TourPicture(kGallerySignPicture, 2, 10, 2), Cmd(kCmdWait, 5),
          TourPicture(0, 0, 0, 2),
          TourPicture(kGallerySignPicture, 2, 20, 0), Cmd(kCmdWait, 5),
          TourPicture(0, 0, 0, 0)};
}

std::vector<cEdCmd> TourEffects() {
  std::vector<cEdCmd> cmds;
  int32_t entry = kGalleryFirstDrawMode;
  for (size_t i = 0; i < std::size(kGalleryDrawModes); ++i)
    cmds.insert(cmds.end(), {Cmd(kCmdCharaEffect, 0, {entry++, 0, 0}), Cmd(kCmdWait, 6)});
  cmds.push_back(Cmd(kCmdCharaEffect, 0, {0, 0, 0}));  // back to plain drawing
  entry = kGalleryFirstScreenEffect;
  for (size_t i = 0; i < std::size(kGalleryScreenEffects); ++i)
    cmds.insert(cmds.end(), {Cmd(kCmdScrEffect, 0, {entry++, 0, 0}), Cmd(kCmdWait, 11)});
  return cmds;
}

std::vector<cEdCmd> TourStatus() {
  cEdCmd code = Cmd(kCmdCode, 0);
  code.m_strName = "score = score + 1";
  return {// Stage variable 5 = 7.
          Cmd(kCmdStatusOp, 0, {1, 1, 5, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
          Cmd(kCmdStatusOp2, 0, {0, 2, 1}),  // fixed facing
          Cmd(kCmdChangeGraphic, 0, {1, kConductorPicture, 0}),
          Cmd(kCmdChangeAnimeSet, 0, {0}),
          Cmd(kCmdPlayAnime, 0, {0}),
          code,
          Cmd(kCmdScreenColour, 0, {0, 0, 255, 30, 0, 5, 1, 2}),
          Cmd(kCmdBackground, 0, {1, 2}),
          Cmd(kCmdWait, 5),
          Cmd(kCmdBackground, 0, {1, 2}),
          // A chime twice.
          Cmd(kCmdLoop, 0, {2, 2}),
          Cmd(kCmdPlaySound, 0, {kGalleryJumpSound}),
          Cmd(kCmdWait, 3),
          Cmd(kCmdPlayBgm, 0, {kGalleryOggBgm, 0})};
}

}  // namespace

cEdChara GalleryConductor() {
  cEdChara c = Computer("Conductor", kConductorPicture, 2);
  c.m_nInvincible = 2;
  c.m_nActivity = 3;
  c.m_nFlying = 1;
  std::vector<cEdCmd> tour = {Cmd(kCmdWait, 5)};
  for (auto part : {TourMessages, TourPictures, TourMovements, TourShots, TourSummons,
                    TourEffects, TourStatus})
    for (cEdCmd& cmd : part()) tour.push_back(std::move(cmd));
  tour.push_back(TourSay("That was the tour.", {1, 0, 0, 2, 30}));
  tour.push_back(Cmd(kCmdWait, 30000));
  cEdFlow before = Flow({Cmd(kCmdPlayBgm, 0, {kGalleryMidiBgm, 0})});
  before.m_nTrigger = kTriggerBeforeStage;
  cEdFlow byCommand = Flow({Cmd(kCmdEffect, 0, {kGallerySparkEffect, 1, 0, 0, 0, 0, 100, 0})});
  byCommand.m_nTrigger = kTriggerByCommand;
  byCommand.m_nId = 2;
  c.m_Flows = {before, Flow(std::move(tour)), byCommand};
  return c;
}

}  // namespace demo
