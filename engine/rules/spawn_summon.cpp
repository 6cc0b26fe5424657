// The summon commands' emitters and the objects their emissions become.
#include "engine/rules/spawn_summon.h"

#include <vector>

#include "content/ed_block.h"
#include "content/ed_chara.h"
#include "content/ed_item.h"
#include "content/ed_shot.h"
#include "content/ed_stage.h"
#include "content/palette.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "engine/objects/chara_def.h"
#include "engine/objects/chara_lists.h"
#include "engine/rules/placement.h"
#include "engine/shots/emit_shots.h"
#include "engine/state/game_state.h"

namespace {

enum : uint8_t { kKindSummonBlock = 13, kKindSummonChara = 14, kKindSummonItem = 15 };
enum : uint8_t { kSideOfDefinition = 0, kSideOfFirer = 1, kSideByNumber = 2 };

const cEdPalette& SummonPalette(const cEdShot& def) {
  return def.m_nSummonSource == 0 ? g_CommonPalette : g_Stage.m_Palette;
}

template <class T>
bool InList(const std::vector<T>& list, const cEdShot& def) {
  return static_cast<uint32_t>(static_cast<int16_t>(def.m_wSummonIndex)) <
         static_cast<uint32_t>(list.size());
}

int32_t Index(const cEdShot& def) { return static_cast<int16_t>(def.m_wSummonIndex); }

// One emission set of w x h pixels, no clone rows: the direction as the
// shot emitter resolves it, a plain speed of 1 and the offsets of clone 0.
void Emit(cChara& firer, cRunCmd& run, cEdShot& def, int32_t w, int32_t h) {
  SHOTSPAWN spawn;
  spawn.w = w;
  spawn.h = h;
  spawn.dir = ResolveShotDirection(firer, static_cast<int8_t>(def.m_nDirection));
  spawn.speed = 1.0;
  firer.UpdateRect();
  spawn.offX = DoubleToInt32(def.GetOffsetX(0, firer.m_nDir));
  spawn.offY = DoubleToInt32(def.GetOffsetY(0, firer.m_nDir));
  RunFormation(nullptr, firer, run, def, spawn);
}

}  // namespace

void EmitSummonBlock(cChara& firer, cRunCmd& run, cEdShot& def) {
  if (!InList(SummonPalette(def).m_Blocks, def)) return;
  if (def.m_nBlockSummonMode == 2) g_lpSceneGame->m_vSummonedTiles.clear();
  Emit(firer, run, def, 32, 32);
}

void EmitSummonChara(cChara& firer, cRunCmd& run, cEdShot& def) {
  const std::vector<cEdChara>& list = SummonPalette(def).m_Charas;
  if (!InList(list, def)) return;
  const cEdChara& chara = CheckedAt(list, Index(def));
  if (chara.m_nOperation != kCharaByComputer) return;
  const int32_t size = DefScale(chara) * 32;
  Emit(firer, run, def, size, size);
}

void EmitSummonItem(cChara& firer, cRunCmd& run, cEdShot& def) {
  const std::vector<cEdItem>& list = SummonPalette(def).m_Items;
  if (!InList(list, def)) return;
  const int32_t size = CheckedAt(list, Index(def)).m_cScale * 32;
  Emit(firer, run, def, size, size);
}

void SpawnSummoned(int32_t kind, double x, double y, cChara& firer, const cEdShot& def) {
  cGameState& game = *g_lpSceneGame;
  const cEdPalette& palette = SummonPalette(def);
  switch (kind) {
    case kKindSummonBlock:
      SummonBlock(x, y, firer.m_nDir, def, CheckedAt(palette.m_Blocks, Index(def)));
      break;
    case kKindSummonChara: {
      const cEdChara& chara = CheckedAt(palette.m_Charas, Index(def));
      const int32_t facing = def.m_nSummonFacing ? (firer.m_nDir == 1 ? 0 : 1) : firer.m_nDir;
      int32_t side = DefFaction(chara);
      if (def.m_nSummonSide == kSideOfFirer) side = firer.Faction();
      if (def.m_nSummonSide == kSideByNumber) side = def.m_nSide;
      SummonChara(NpcList, x, y, facing, side, firer.m_nDir, def, chara, game.m_nCharaSerial,
                  &firer);
      break;
    }
    case kKindSummonItem:
      SummonItem(ItemList, x, y, firer.m_nDir, def, CheckedAt(palette.m_Items, Index(def)),
                 game.m_nItemSerial);
      break;
    default:
      break;
  }
}
