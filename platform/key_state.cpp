#include "platform/key_state.h"

#include <SDL.h>

#include <array>

#include "platform/virtual_keys.h"

namespace hostkeys {

namespace {

struct ScanPair {
  SDL_Scancode scancode;
  uint32_t vk;
};

constexpr ScanPair kScanKeys[] = {
    {SDL_SCANCODE_RETURN, VK_RETURN},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE},
    {SDL_SCANCODE_BACKSPACE, VK_BACK},
    {SDL_SCANCODE_TAB, VK_TAB},
    {SDL_SCANCODE_SPACE, VK_SPACE},
    {SDL_SCANCODE_LEFT, VK_LEFT},
    {SDL_SCANCODE_RIGHT, VK_RIGHT},
    {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_LSHIFT, VK_LSHIFT},
    {SDL_SCANCODE_RSHIFT, VK_RSHIFT},
    {SDL_SCANCODE_LCTRL, VK_LCONTROL},
    {SDL_SCANCODE_RCTRL, VK_RCONTROL},
    {SDL_SCANCODE_LALT, VK_LMENU},
    {SDL_SCANCODE_RALT, VK_RMENU},
    {SDL_SCANCODE_PAUSE, VK_PAUSE},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_END, VK_END},
    {SDL_SCANCODE_INSERT, VK_INSERT},
    {SDL_SCANCODE_DELETE, VK_DELETE},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT},
    {SDL_SCANCODE_KP_PLUS, VK_ADD},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL},
    {SDL_SCANCODE_KP_0, VK_NUMPAD0},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1},
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA},
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD},
    {SDL_SCANCODE_SLASH, VK_OEM_2},
    {SDL_SCANCODE_GRAVE, VK_OEM_3},
    {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5},
    {SDL_SCANCODE_NONUSHASH, VK_OEM_5},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},
    {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102},
    {SDL_SCANCODE_INTERNATIONAL1, VK_OEM_102},
    {SDL_SCANCODE_INTERNATIONAL3, VK_OEM_5},
};

// The virtual key each scancode holds down (0: up), and how many scancodes
// hold each virtual key (Enter and keypad Enter are one key).
std::array<uint8_t, SDL_NUM_SCANCODES> g_heldAs{};
std::array<uint8_t, 256> g_holders{};

bool ValidScancode(int32_t scancode) {
  return scancode > SDL_SCANCODE_UNKNOWN && scancode < SDL_NUM_SCANCODES;
}

}  // namespace

uint32_t TableKeyOf(int32_t scancode, int32_t keycode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<uint32_t>(keycode - SDLK_a) + 'A';
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return static_cast<uint32_t>(keycode - SDLK_0) + '0';
  // The digit row is digits on every layout, as with virtual keys, even
  // where it types other characters unshifted.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<uint32_t>(scancode - SDL_SCANCODE_1) + '1';
  if (scancode == SDL_SCANCODE_0) return '0';
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return static_cast<uint32_t>(scancode - SDL_SCANCODE_F1) + VK_F1;
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return static_cast<uint32_t>(scancode - SDL_SCANCODE_KP_1) + VK_NUMPAD0 + 1;
  for (const ScanPair& p : kScanKeys)
    if (p.scancode == scancode) return p.vk;
  return 0;
}

void KeyDown(int32_t scancode, int32_t keycode) {
  if (!ValidScancode(scancode) || g_heldAs[static_cast<size_t>(scancode)] != 0) return;
  const uint32_t vk = TableKeyOf(scancode, keycode);
  if (vk == 0) return;
  g_heldAs[static_cast<size_t>(scancode)] = static_cast<uint8_t>(vk);
  ++g_holders[vk];
}

void KeyUp(int32_t scancode) {
  if (!ValidScancode(scancode)) return;
  uint8_t& vk = g_heldAs[static_cast<size_t>(scancode)];
  if (vk != 0 && g_holders[vk] > 0) --g_holders[vk];
  vk = 0;
}

void ReleaseAll() {
  g_heldAs.fill(0);
  g_holders.fill(0);
}

bool IsDown(uint32_t vk) {
  switch (vk) {
    case VK_SHIFT: return IsDown(VK_LSHIFT) || IsDown(VK_RSHIFT);
    case VK_CONTROL: return IsDown(VK_LCONTROL) || IsDown(VK_RCONTROL);
    case VK_MENU: return IsDown(VK_LMENU) || IsDown(VK_RMENU);
    default: return vk < g_holders.size() && g_holders[vk] != 0;
  }
}

bool PushKeyEvent(bool down, int32_t scancode, int32_t keycode) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  e.key.keysym.sym = keycode;
  return SDL_PushEvent(&e) == 1;
}

}  // namespace hostkeys
