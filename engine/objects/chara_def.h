#pragma once
// What the engine reads from a character definition, by the engine's
// names for the stored values.  One place, so the meaning of the stored
// settings is stated once.
#include <cstdint>

#include "content/ed_chara.h"

inline int32_t DefFaction(const cEdChara& d) { return d.m_nSide; }
inline int32_t DefFlyType(const cEdChara& d) { return d.m_nFlying; }
inline int32_t DefInvincible(const cEdChara& d) { return d.m_nInvincible; }
inline int32_t DefScale(const cEdChara& d) { return d.m_cScale; }
inline int32_t DefRideScroll(const cEdChara& d) { return d.m_bScrollSync; }
inline int32_t DefTransparent(const cEdChara& d) { return d.m_bTransparent; }
inline int32_t DefFacingLock(const cEdChara& d) { return d.m_bFacingLock; }
// Deceleration in hundredths of a pixel per frame per frame.
inline int32_t DefDecel(const cEdChara& d) { return d.m_sStopEase; }
inline int32_t DefImpact(const cEdChara& d) { return d.m_cRamImpact; }
inline int32_t DefImpactResist(const cEdChara& d) { return d.m_nImpactResist; }
// The stored engine setting 127 marks a block character: one that others
// stand on, are pushed by and are crushed between.
inline int32_t DefIsBlockChara(const cEdChara& d) { return d.m_bBlockChara; }
// The definition stores no jump height of its own: jumps take theirs from
// the jump command, so the character's default is 0 half blocks.
inline int32_t DefJumpHeightHbl(const cEdChara&) { return 0; }
