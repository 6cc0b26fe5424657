#include "media/input/input_devices.h"

#include "platform/joystick.h"
#include "platform/key_state.h"

namespace {

void LiveBeginPoll() {}

bool LiveKeyDown(uint32_t vk) { return hostkeys::IsDown(vk); }

bool LiveReadJoystick(uint32_t id, JOYINFOEX& info) {
  hostjoy::Snapshot s;
  if (id >= static_cast<uint32_t>(hostjoy::kMaxJoysticks) ||
      !hostjoy::Read(static_cast<int32_t>(id), s))
    return false;
  info.dwXpos = s.x;
  info.dwYpos = s.y;
  info.dwButtons = s.buttons;
  return true;
}

const InputSource kLive = {&LiveBeginPoll, &LiveKeyDown, &LiveReadJoystick};
const InputSource* g_source = &kLive;

}  // namespace

int16_t GetAsyncKeyState(int32_t vk) {
  if (vk <= 0 || vk > 255) return 0;
  return g_source->keyDown(static_cast<uint32_t>(vk)) ? static_cast<int16_t>(0x8000) : 0;
}

uint32_t joyGetPosEx(uint32_t id, JOYINFOEX* info) {
  JOYINFOEX read;
  if (info == nullptr || !g_source->readJoystick(id, read)) return JOYERR_UNPLUGGED;
  *info = read;
  return JOYERR_NOERROR;
}

void SetInputSource(const InputSource* source) { g_source = source != nullptr ? source : &kLive; }

void BeginInputPoll() { g_source->beginPoll(); }
