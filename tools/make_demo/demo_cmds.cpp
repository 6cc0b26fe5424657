// The flow and item commands the demo's stages are made of.
#include "tools/make_demo/demo_cmds.h"

#include <utility>

#include "content/ed_block.h"

namespace demo {

cEdCmd Cmd(uint8_t kind, int16_t tenths, std::vector<int32_t> params) {
  cEdCmd c;
  c.m_nKind = kind;
  c.m_sDuration = tenths;
  c.m_Params = std::move(params);
  c.m_Params.resize(static_cast<size_t>(c.ParamCount()), 0);
  return c;
}

cEdCmd ItemCmd(uint8_t actionKind, std::vector<int32_t> params) {
  cEdCmd c;
  c.m_nCategory = kCmdCategoryItem;
  c.m_nKind = static_cast<uint8_t>(actionKind - kItemCmdKindOffset);
  c.m_Params = std::move(params);
  c.m_Params.resize(static_cast<size_t>(c.ParamCount()), 0);
  return c;
}

cEdCmd CodeItemCmd(const char* code) {
  cEdCmd c = ItemCmd(kCmdCode);
  c.m_strName = code;
  return c;
}

cEdCmd Walk(uint8_t kind, uint8_t direction, int16_t speed, int16_t tenths, bool keepFacing) {
  cEdCmd c = Cmd(kind, tenths);
  c.NewMove();
  c.m_pMove->m_nDirection = direction;
  c.m_pMove->m_sSpeed = speed;
  c.m_pMove->m_bKeepFacing = keepFacing ? 1 : 0;
  return c;
}

cEdCmd Shoot(uint16_t picture, uint8_t moveType, int16_t speed, int16_t range) {
  cEdCmd c = Cmd(kCmdShot, 0);
  c.NewShot();
  cEdShot& s = *c.m_pShot;
  s.m_nCount = 1;
  s.m_nDirection = kDirForward;
  s.m_nMoveType = moveType;
  s.m_sSpeed = speed;
  s.m_wGraphic = picture;
  s.m_nPower = 1;
  s.m_bRangeLimit = 1;
  s.m_sRange = range;
  return c;
}

cEdCmd Jump() {
  cEdCmd c = Cmd(kCmdJump, 0, {1, 0, 8});
  c.m_wSound = 1;
  return c;
}

cEdKeyCond KeyDown(int32_t entry) {
  cEdKeyCond k;
  k.m_KeyStates.assign(kKeyStateCount, 0);
  k.m_KeyStates[static_cast<size_t>(entry)] = 1;
  k.m_bAnyHold = 1;
  return k;
}

cEdFlow Flow(std::vector<cEdCmd> cmds) {
  cEdFlow f;
  f.m_nTrigger = kTriggerAlways;
  f.m_Cmds = std::move(cmds);
  return f;
}

cEdFlow KeyFlow(int32_t entry, bool whileHeld, std::vector<cEdCmd> cmds) {
  cEdFlow f = Flow(std::move(cmds));
  f.m_KeyConds = {KeyDown(entry)};
  f.m_bKeyHold = whileHeld ? 1 : 0;
  return f;
}

cEdChara Computer(const char* name, int16_t picture, uint8_t faction) {
  cEdChara c;
  c.m_strName = name;
  c.m_nCarriedItem = -1;
  c.m_nOperation = kCharaByComputer;
  c.m_nGraphicKind = kGraphicChara;
  c.m_sGraphic = picture;
  c.m_nSide = faction;
  return c;
}

cEdItem Item(const char* name, int16_t picture, std::vector<cEdCmd> cmds) {
  cEdItem item;
  item.m_strName = name;
  item.m_sGraphic = picture;
  item.m_Cmds = std::move(cmds);
  return item;
}

}  // namespace demo
