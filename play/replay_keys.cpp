#include "play/replay_keys.h"

#include "content/replay_input.h"
#include "engine/state/engine_hooks.h"
#include "media/input/input_devices.h"
#include "platform/virtual_keys.h"
#include "play/replay_start.h"
#include "project/system_data.h"
#include "scene/menu.h"
#include "scene/requests.h"

int32_t g_nReplayKeyCooldown = 0;

namespace {

constexpr int32_t kReplayKeyCooldownCalls = 60;

bool ReplayKeyHeld(uint32_t key) {
  return (GetAsyncKeyState(static_cast<int32_t>(key)) & 0x8000) != 0;
}

void ReplayKeySound(int32_t index) {
  if (EngineHooks().requestSound) EngineHooks().requestSound(index);
}

}  // namespace

int32_t PollReplaySaveKeys() {
  if (ReplayPlaying() || g_SystemData.bReplaySave == 0) return 0;
  if (g_nReplayKeyCooldown > 0) --g_nReplayKeyCooldown;
  int32_t buffer = -1;
  if (ReplayKeyHeld(VK_F1))
    buffer = 0;
  else if (ReplayKeyHeld(VK_F1 + 1))
    buffer = 1;
  if (buffer < 0) return 0;
  const cReplayInput& stream = buffer == 0 ? g_ReplayStream : g_ReplayStream2;
  if (stream.vDirValues.empty()) {
    if (g_nReplayKeyCooldown <= 0) {
      ReplayKeySound(kSoundRefused);
      g_nReplayKeyCooldown = kReplayKeyCooldownCalls;
    }
    return 0;
  }
  ReplayKeySound(kSoundDecide);
  RequestReplaySave(buffer);
  return 1;
}
