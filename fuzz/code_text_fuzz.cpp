// Fuzz target: the code line of a "run code" command, as a stage's flows
// carry it.  The first byte chooses the old or the new calculation; the
// rest is the line, run on a computer character that has the hero and
// itself as targets and a parent, then on the hero.  A bad index (the
// running game's fatal data error) is a fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/ed_chara.h"
#include "content/ed_stage.h"
#include "core/checked.h"
#include "core/msgbox.h"
#include "core/random.h"
#include "engine/flow/formula.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"
#include "fuzz/support/fuzz_game.h"
#include "project/database.h"
#include "project/save_data.h"
#include "project/system_data.h"

namespace {

class cFuzzGame : public cGameState {};

cEdChara Def(uint8_t operation) {
  cEdChara def;
  def.m_nOperation = operation;
  def.m_sGraphic = 1;
  def.m_nMaxHp = 100;
  return def;
}

template <class C>
C& Place(std::list<C>& list, cGameState& game, const cEdChara& def) {
  list.emplace_back();
  C& c = list.back();
  c.m_nKey = game.m_nCharaSerial++;
  c.Setup(c.m_nKey, def.m_nOperation, 0, def.m_nSide, def.m_sGraphic, nullptr, 0, 8, 0, 16,
          32, 32, 32, def.m_nFacing, def.m_nFlying, 0);
  c.Init(&def, 0, 0, 0, 0, 0);
  c.SetTilePos(2, 2);
  c.UpdateRect();
  game.m_CharaFaction[static_cast<size_t>(c.Faction() & 7)].push_back(&c);
  return c;
}

constexpr const char* kTargetName = "code text";

// A bad index is the running game's fatal data error: a fault here.
void BadIndexIsAFault(const std::string& line) {
  std::fprintf(stderr, "%s fuzz: a bad index: %s\n", kTargetName, line.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetBadIndexHook(&BadIndexIsAFault);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::BeginRun();
  SetMesBoxHandler([](const std::string&, const std::string&, uint32_t) -> int32_t { return 1; });
  ClearEngineObjects();
  g_Stage.Clear();
  g_Database.SetDefaults();
  g_SaveData.Reset();
  ResetEngineHooks();
  SeedRandom(1);
  const int32_t oldCompat = g_SystemData.nCompat752;
  g_SystemData.nCompat752 = data[0] & 1;
  {
    auto game = std::make_unique<cFuzzGame>();
    static const cEdChara heroDef = Def(0);
    static const cEdChara npcDef = Def(1);
    cHero& hero = Place(HeroList, *game, heroDef);
    cNpc& npc = Place(NpcList, *game, npcDef);
    npc.m_vTarget[0] = &hero;
    npc.m_vTarget[1] = &npc;
    npc.m_lpParent = &hero;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    RunCode(text, npc);
    RunCode(text, hero);
    ClearEngineObjects();
  }
  g_SystemData.nCompat752 = oldCompat;
  SetMesBoxHandler(nullptr);
  return 0;
}
