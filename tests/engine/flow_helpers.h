#pragma once
// Commands and flows made in code for the engine's tests.
#include <cstdint>
#include <memory>
#include <vector>

#include "content/ed_flow.h"

// A command of `kind` lasting `tenths`, tagged by its sound number.
inline cEdCmd MakeCmd(int32_t kind, int32_t tenths, int32_t noWait = 0, int32_t tag = 0,
                      std::vector<int32_t> params = {}) {
  cEdCmd c;
  c.m_nKind = static_cast<uint8_t>(kind);
  c.m_sDuration = static_cast<int16_t>(tenths);
  c.m_bNoWait = static_cast<uint8_t>(noWait);
  c.m_wSound = static_cast<uint16_t>(tag);
  c.m_bSoundOnScreen = 0;
  c.m_Params = std::move(params);
  if (c.m_Params.size() < 20) c.m_Params.resize(20, 0);
  return c;
}

inline cEdCmd MakeRepeat(int32_t count, int32_t length) {
  return MakeCmd(kCmdLoop, 0, 0, 0, {count, length});
}

// A movement command with a fresh movement record that `setup` fills.
template <class F>
cEdCmd MakeMoveCmd(int32_t kind, int32_t tenths, F setup) {
  cEdCmd c = MakeCmd(kind, tenths);
  c.m_pMove = std::make_shared<cEdMove>();
  setup(*c.m_pMove);
  return c;
}

inline cEdFlow MakeFlow(int32_t trigger, std::vector<cEdCmd> cmds, int32_t id = 0,
                        int32_t group = 0) {
  cEdFlow f;
  f.m_nTrigger = static_cast<uint8_t>(trigger);
  f.m_nId = static_cast<uint8_t>(id);
  f.m_nGroup = static_cast<uint8_t>(group);
  f.m_Cmds = std::move(cmds);
  return f;
}

// A condition: the character's variable `index` equals `value`.
inline cEdCond VarEquals(int32_t index, int32_t value) {
  cEdCond c;
  c.m_nKind = kCondCharaVar;
  c.m_sVarIndex = static_cast<int16_t>(index);
  c.m_nValue = value;
  c.m_nOperator = 0;
  return c;
}
