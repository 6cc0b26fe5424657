#include "engine/state/engine_hooks.h"

#include "core/strings.h"
#include "engine/objects/chara.h"
#include "engine/rules/item_rules.h"

namespace {
cEngineHooks g_Hooks;
bool g_bHooksReady = false;
}  // namespace

void ResetEngineHooks() {
  g_Hooks.requestSound = [](int32_t index) { RequestSound(index); };
  g_Hooks.startCharaEffect = [](cChara& chara, int32_t effect, int32_t type, int32_t loop) {
    chara.m_CharaEffect.Start(effect, type, loop);
  };
  g_Hooks.startHitEffect = [](int32_t, const double*, const double*, int32_t) {};
  g_Hooks.spawnTap = nullptr;
  g_Hooks.applyItem = [](cItem& item, cHero& hero) { return ApplyItem(&item, hero); };
  g_Hooks.showItemMessage = [](cHero&, int32_t, int32_t, int32_t) {};
  g_Hooks.triggerFired = nullptr;
  g_bHooksReady = true;
}

cEngineHooks& EngineHooks() {
  if (!g_bHooksReady) ResetEngineHooks();
  return g_Hooks;
}

void EngineSound(int32_t index) {
  if (EngineHooks().requestSound) EngineHooks().requestSound(index);
}

void EngineUserSound(int32_t id) {
  const int16_t sound = static_cast<int16_t>(id);
  if (sound == 0) return;
  EngineHooks().requestSound(sound + 16);
}
