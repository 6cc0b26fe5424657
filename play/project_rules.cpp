#include "play/project_rules.h"

#include "project/system_data.h"

// Each engine switch is the project switch that keeps the behaviour its
// comment in engine_rules.h describes: on for projects made before the
// version in the switch's name, off for newer ones unless chosen.
cEngineRules EngineRulesOf(const cSystemData& p) {
  cEngineRules r;
  r.bRelaxKeys = p.nCompat214;         // running flows of characters
  r.bScaleFromBox = p.nCompat261;      // scaling keeps the feet
  r.bTriggerAnyTimes = p.nCompat525;   // starting flows by trigger
  r.bThunderNoSpacing = p.nCompat555;  // shot formations
  r.bProtectTiles = p.nCompat637;      // block summons
  r.bHeroRidesScroll = p.nCompat669;   // the character core
  r.bLandWhileRising = p.nCompat677;   // map-tile collision
  r.bNegativeTimes = p.nCompat695;     // times from distance and speed
  r.bWarpDiagonalWalk = p.nCompat721;  // the warp command
  r.bCarryWithScroll = p.nCompat733;   // object physics
  r.bTriggerEarly = p.nCompat744;      // starting flows by trigger
  r.bSimpleJump = p.nCompat749;        // the jump command
  r.bEarlyHitTrigger = p.nCompat763a;  // attacks against characters
  r.bWeakShots = p.nCompat763b;        // shots against characters
  r.bKeepPlacePos = p.nCompat768;      // placing characters
  r.bKeepDisabledAxes = p.nCompat773;  // the linear move
  r.bKeepImpactAtCeiling = p.nCompat781;
  r.bSkipSubjectRect = p.nCompat782;   // distance conditions
  r.bPlainVerticalDistance = p.nCompat782;
  r.bOldMirrorMove = p.nCompat783;     // the linear move
  r.bGroundNudge = p.nCompat793;       // map collision of characters
  r.bKeepDyingCharas = p.bOption272;   // the play step's deaths
  return r;
}

cPlayRules PlayRulesOf(const cSystemData& p) {
  cPlayRules r;
  r.nStartTriggerOrder = p.nCompat697 != 0 ? 1 : 0;  // stage set-up
  r.bRecordReplay = p.bReplaySave;
  return r;
}
