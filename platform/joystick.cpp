#include "platform/joystick.h"

#include <SDL.h>

#include <vector>

namespace hostjoy {

namespace {

struct State {
  bool started = false;
  bool failed = false;
  std::vector<SDL_Joystick*> open;  // our numbering: SDL's device order
};
State g;

uint32_t AxisPosition(SDL_Joystick* j, int axis) {
  if (SDL_JoystickNumAxes(j) <= axis) return 32768;
  return static_cast<uint32_t>(static_cast<int32_t>(SDL_JoystickGetAxis(j, axis)) + 32768);
}

}  // namespace

bool Start() {
  if (g.started) return true;
  if (g.failed) return false;
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    g.failed = true;
    return false;
  }
  g.started = true;
  Refresh();
  return true;
}

void Stop() {
  if (!g.started) return;
  for (SDL_Joystick* j : g.open) SDL_JoystickClose(j);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  g = State{};
}

void Refresh() {
  if (!g.started) return;
  std::vector<SDL_Joystick*> next;
  const int count = SDL_NumJoysticks();
  for (int device = 0; device < count && static_cast<int32_t>(next.size()) < kMaxJoysticks;
       ++device) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    SDL_Joystick* found = nullptr;
    for (SDL_Joystick*& j : g.open) {
      if (j != nullptr && SDL_JoystickInstanceID(j) == id) {
        found = j;
        j = nullptr;  // taken over
        break;
      }
    }
    if (found == nullptr) found = SDL_JoystickOpen(device);
    if (found != nullptr) next.push_back(found);
  }
  for (SDL_Joystick* j : g.open)
    if (j != nullptr) SDL_JoystickClose(j);
  g.open = std::move(next);
}

int32_t Count() {
  Start();
  return static_cast<int32_t>(g.open.size());
}

bool Read(int32_t index, Snapshot& out) {
  if (!Start() || index < 0 || index >= static_cast<int32_t>(g.open.size())) return false;
  SDL_Joystick* j = g.open[static_cast<size_t>(index)];
  if (!SDL_JoystickGetAttached(j)) return false;
  Snapshot s;
  s.x = AxisPosition(j, 0);
  s.y = AxisPosition(j, 1);
  const int buttons = SDL_JoystickNumButtons(j);
  for (int b = 0; b < buttons && b < 32; ++b)
    if (SDL_JoystickGetButton(j, b) != 0) s.buttons |= 1u << b;
  out = s;
  return true;
}

int32_t AttachVirtual(int32_t buttons) {
  if (!Start()) return -1;
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, buttons, 0);
  Refresh();
  return device;
}

bool DetachVirtual(int32_t deviceIndex) {
  const bool ok = g.started && SDL_JoystickDetachVirtual(deviceIndex) == 0;
  Refresh();
  return ok;
}

bool SetVirtual(int32_t index, int16_t x, int16_t y, uint32_t buttons) {
  if (!g.started || index < 0 || index >= static_cast<int32_t>(g.open.size())) return false;
  SDL_Joystick* j = g.open[static_cast<size_t>(index)];
  bool ok = SDL_JoystickSetVirtualAxis(j, 0, x) == 0 && SDL_JoystickSetVirtualAxis(j, 1, y) == 0;
  const int count = SDL_JoystickNumButtons(j);
  for (int b = 0; b < count && b < 32; ++b)
    ok = SDL_JoystickSetVirtualButton(j, b, (buttons >> b) & 1u) == 0 && ok;
  SDL_JoystickUpdate();  // the values reach the device state on an update
  return ok;
}

}  // namespace hostjoy
