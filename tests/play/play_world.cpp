#include "tests/play/play_world.h"

#include <sstream>

#include "content/ed_stage.h"
#include "content/replay_input.h"
#include "core/checked.h"
#include "core/frame_timing.h"
#include "core/report.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/map_tiles.h"
#include "media/input/input.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"

void PlayWorld::SetUp() {
  EngineFixture::SetUp();
  DebugLogInit(1, "EC_Game.txt");
  g_SystemData.bReplaySave = 0;
  g_SceneManager.m_nTitleItem = 0;
  g_ReplayStream.Clear();
  FrameSkipCount(0, 60);
  game_ = std::make_unique<cSceneGame>();
  EngineHooks().requestSound = [this](int32_t index) { sounds_.push_back(index); };
}

void PlayWorld::Restart() {
  ClearEngineObjects();
  game_.reset();
  game_ = std::make_unique<cSceneGame>();
  sounds_.clear();
}

void PlayWorld::TearDown() {
  ClearEngineObjects();
  game_.reset();
  g_ReplayStream.Clear();
  g_SystemData.bReplaySave = 0;
  EngineFixture::TearDown();
}

void PlayWorld::Build(const std::vector<std::string>& picture, int32_t level) {
  const int32_t height = static_cast<int32_t>(picture.size());
  const int32_t width = picture.empty() ? 0 : static_cast<int32_t>(picture[0].size());
  g_Stage.m_nWidth = width;
  g_Stage.m_nHeight = height;
  g_Stage.m_dGravity = 1;
  g_Stage.SetHitLevel(level);
  BuildMapGrid(width, height);
  SetupScrollAxes(g_Stage);
  for (int32_t r = 0; r < height; ++r) {
    for (int32_t c = 0; c < width; ++c) {
      if (picture[r][c] != '#') continue;
      cMapTile& tile = EngineWorld::Tile(c, r);
      tile.m_sGraphic = 1;
      tile.m_nCollision = kBlockSolid;
    }
  }
  Game().m_ScrollX.m_dPos = Game().m_ScrollX.m_nMin;
  Game().m_ScrollY.m_dPos = Game().m_ScrollY.m_nMin;
  Game().m_ScrollX.Clamp();
  Game().m_ScrollY.Clamp();
  Game().m_bNoTimeLimit = 1;
  Game().m_nTime = 999;
  Game().SetStep(2);
}

cHero& PlayWorld::AddHero(const cEdChara& def, int32_t col, int32_t row) {
  HeroList.emplace_back();
  cHero& h = HeroList.back();
  h.Create(Game().m_nCharaSerial++, def, 0, 0, 0, 0);
  h.SetTilePos(col, row);
  h.UpdateRect();
  CheckedAt(Game().m_CharaFaction, h.Faction() & 7).push_back(&h);
  return h;
}

cNpc& PlayWorld::AddNpc(const cEdChara& def, int32_t col, int32_t row) {
  NpcList.emplace_back();
  cNpc& n = NpcList.back();
  n.Create(Game().m_nCharaSerial++, def, nullptr, 0, 0, 0, 0, 0);
  n.PlaceAtTile(col, row);
  n.UpdateRect();
  n.LinkHeroAndParent(nullptr);
  CheckedAt(Game().m_CharaFaction, n.Faction() & 7).push_back(&n);
  return n;
}

void PlayWorld::Play(int32_t frames, uint16_t dir, uint16_t buttons) {
  for (int32_t f = 0; f < frames; ++f) {
    g_Input[0].m_wDir = static_cast<int16_t>(dir);
    g_Input[0].m_wButton = static_cast<int16_t>(buttons);
    Game().StepPlay();
  }
}

std::vector<std::string> PlayWorld::DebugLines() const {
  std::istringstream in(dir_.ReadFile("EC_Game.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int32_t PlayWorld::Count(int32_t sound) const {
  int32_t n = 0;
  for (int32_t s : sounds_) n += s == sound;
  return n;
}

cEdChara PlayCharaDef(int32_t operation, int32_t blockChara, int32_t flying) {
  cEdChara def = MakeCharaDef(operation, 10, flying);
  def.m_nSetting127 = static_cast<uint8_t>(blockChara);
  def.m_nSetting132 = static_cast<uint8_t>(operation == 0 ? 0 : 1);
  return def;
}
