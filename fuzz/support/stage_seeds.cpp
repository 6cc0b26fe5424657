#include "fuzz/support/stage_seeds.h"

#include <cstdint>
#include <cstdio>

#include "content/cmd_kinds.h"
#include "content/ed_stage.h"
#include "content/palette_scope.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/play_keys.h"
#include "tools/make_demo/demo_cmds.h"
#include "tools/make_demo/demo_show.h"
#include "tools/make_demo/demo_stage.h"

namespace fuzz {

namespace {

// Walks right past the item, jumps and shoots, turns, pauses and goes on.
std::string SeedKeys() {
  return PlayKeysBytes({{kPlayRight, 4},
                        {kPlayRight | kPlayZ, 3},
                        {kPlayRight, 4},
                        {kPlayX, 2},
                        {0, 3},
                        {kPlayLeft | kPlayX, 5},
                        {kPlayZ, 2},
                        {kPlaySpace, 0},
                        {0, 2},
                        {kPlaySpace, 0},
                        {kPlayRight | kPlayZ | kPlayX, 6},
                        {kPlayUp | kPlayDown, 3},
                        {kPlayRight, 7}});
}

// One screen wide and eight tiles high on solid ground: the demo's hero,
// a computer character two screens' halves away and the stage's own
// objects.
cEdStage SmallStage() {
  cEdStage s;
  s.m_strName = "seed";
  s.m_nWidth = 20;
  s.m_nHeight = 8;
  s.SetHitLevel(2);
  for (uint16_t x = 0; x < 20; ++x) {
    cEdBlock& b = s.m_PlacedBlocks.emplace_back();
    b.m_wTileX = x;
    b.m_wTileY = 7;
    b.m_sGraphic = 1;
    b.m_nCollision = kBlockSolid;
  }
  cEdChara hero = demo::DemoHero();
  hero.m_wTileX = 2;
  hero.m_wTileY = 6;
  s.m_PlacedCharas.push_back(hero);
  return s;
}

cEdCmd ActionCmd(int32_t kind) {
  cEdCmd c = demo::Cmd(static_cast<uint8_t>(kind), 10, {1});
  if (kind >= kCmdLinearMove && kind <= kCmdJump) c.NewMove();
  if (kind == kCmdShot) c.NewShot();
  return c;
}

cEdStage ActionStage(int32_t kind) {
  cEdStage s = SmallStage();
  cEdChara npc = demo::Computer("npc", 1, 1);
  npc.m_Flows = {demo::Flow({ActionCmd(kind), demo::Cmd(kCmdWait, 5)})};
  npc.m_wTileX = 12;
  npc.m_wTileY = 6;
  s.m_PlacedCharas.push_back(npc);
  return s;
}

cEdStage ItemStage(int32_t kind) {
  cEdStage s = SmallStage();
  cEdCmd c;
  c.m_nCategory = kCmdCategoryItem;
  c.m_nKind = static_cast<uint8_t>(kind);
  c.m_Params.assign(static_cast<size_t>(c.ParamCount()), 0);
  if (!c.m_Params.empty()) c.m_Params[0] = 1;
  for (uint16_t x : {3, 8}) {
    cEdItem item = demo::Item("item", 1, {c});
    item.m_wTileX = x;
    item.m_wTileY = 6;
    s.m_PlacedItems.push_back(item);
  }
  return s;
}

// The stage as its writer writes it.
std::string Written(cEdStage& stage) {
  const cPaletteScope scope(kPaletteRefStage, stage.m_Palette);
  if (!stage.SaveToFile("seed.stg4_809")) return std::string();
  return ReadGameFile("seed.stg4_809");
}

}  // namespace

NamedFiles StagePlaySeeds(const std::string& richStage) {
  NamedFiles stages;
  cEdStage demo1;
  demo::BuildDemoStage(demo1);
  stages.emplace_back("demo-1", Written(demo1));
  cEdStage demo2;
  demo::kShowStage.build(demo2);
  stages.emplace_back("demo-2", Written(demo2));
  stages.emplace_back("rich", richStage);
  for (int32_t kind = 1; kind < kCmdKindCount; ++kind) {
    cEdStage s = ActionStage(kind);
    stages.emplace_back("action_" + std::to_string(kind), Written(s));
  }
  for (int32_t kind = 1; kind < kItemCmdKindCount; ++kind) {
    cEdStage s = ItemStage(kind);
    stages.emplace_back("item_" + std::to_string(kind), Written(s));
  }
  NamedFiles seeds;
  const std::string keys = SeedKeys();
  for (const auto& [name, bytes] : stages) {
    if (bytes.empty()) {
      std::fprintf(stderr, "make_fuzz_seeds: the stage %s cannot be written\n", name.c_str());
      return {};
    }
    seeds.emplace_back(name, bytes);
    seeds.emplace_back(name + "_keys", JoinParts({bytes, keys}));
  }
  return seeds;
}

}  // namespace fuzz
