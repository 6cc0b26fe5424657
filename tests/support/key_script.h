#pragma once
// Window events from a short script, for driving dialogs without a
// keyboard: tokens separated by spaces.
//   enter escape tab space backspace delete left right up down home end
//   pageup pagedown f1..f12 a..z 0..9     a key pressed and released
//   shift+KEY ctrl+KEY                     the same with Shift or Ctrl held
//   text:ABC                               typed text (UTF-8)
//   compose:ABC  compose:                  an input method's composition;
//                                          empty: closed
//   click:X,Y  dblclick:X,Y                the left button at frame pixels
//   close                                  the window's close button
// Returns false with the bad token in `error`.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "platform/window.h"

namespace testing_support {

inline uint32_t ScriptKey(const std::string& name) {
  static const struct {
    const char* name;
    uint32_t vk;
  } kKeys[] = {
      {"enter", VK_RETURN},   {"escape", VK_ESCAPE}, {"tab", VK_TAB},     {"space", VK_SPACE},
      {"backspace", VK_BACK}, {"delete", VK_DELETE}, {"left", VK_LEFT},   {"right", VK_RIGHT},
      {"up", VK_UP},          {"down", VK_DOWN},     {"home", VK_HOME},   {"end", VK_END},
      {"pageup", VK_PRIOR},   {"pagedown", VK_NEXT}, {"shift", VK_SHIFT}, {"ctrl", VK_CONTROL}};
  for (const auto& k : kKeys)
    if (name == k.name) return k.vk;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return static_cast<uint32_t>(name[0] - 'a' + 'A');
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<uint32_t>(name[0]);
  if (name.size() >= 2 && name[0] == 'f') {
    const int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 12) return VK_F1 + static_cast<uint32_t>(n - 1);
  }
  return 0;
}

inline hostwin::Event ScriptEvent(hostwin::Event::Kind kind) {
  hostwin::Event e;
  e.kind = kind;
  return e;
}

inline void AddKey(std::vector<hostwin::Event>& out, uint32_t vk, bool down) {
  hostwin::Event e =
      ScriptEvent(down ? hostwin::Event::Kind::kKeyDown : hostwin::Event::Kind::kKeyUp);
  e.virtualKey = vk;
  out.push_back(e);
}

inline bool ParseKeyScript(const std::string& script, std::vector<hostwin::Event>& out,
                           std::string* error) {
  using Kind = hostwin::Event::Kind;
  std::istringstream in(script);
  std::string token;
  while (in >> token) {
    if (token.rfind("text:", 0) == 0) {
      hostwin::Event e = ScriptEvent(Kind::kTextInput);
      e.text = token.substr(5);
      out.push_back(e);
    } else if (token.rfind("compose:", 0) == 0) {
      hostwin::Event e = ScriptEvent(Kind::kTextEditing);
      e.text = token.substr(8);
      out.push_back(e);
    } else if (token.rfind("click:", 0) == 0 || token.rfind("dblclick:", 0) == 0) {
      const bool twice = token[0] == 'd';
      const std::string at = token.substr(twice ? 9 : 6);
      const size_t comma = at.find(',');
      if (comma == std::string::npos) {
        if (error != nullptr) *error = token;
        return false;
      }
      hostwin::Event e = ScriptEvent(Kind::kMouseMove);
      e.x = std::atoi(at.c_str());
      e.y = std::atoi(at.c_str() + comma + 1);
      out.push_back(e);
      for (int i = 0; i < (twice ? 2 : 1); ++i) {
        e.kind = Kind::kMouseDown;
        e.button = 1;
        e.buttons = 1;
        out.push_back(e);
        e.kind = Kind::kMouseUp;
        e.buttons = 0;
        out.push_back(e);
      }
    } else if (token == "close") {
      out.push_back(ScriptEvent(Kind::kCloseRequest));
    } else {
      uint32_t held = 0;
      std::string key = token;
      if (key.rfind("shift+", 0) == 0) held = VK_SHIFT, key = key.substr(6);
      if (key.rfind("ctrl+", 0) == 0) held = VK_CONTROL, key = key.substr(5);
      const uint32_t vk = ScriptKey(key);
      if (vk == 0) {
        if (error != nullptr) *error = token;
        return false;
      }
      if (held != 0) AddKey(out, held, true);
      AddKey(out, vk, true);
      AddKey(out, vk, false);
      if (held != 0) AddKey(out, held, false);
    }
  }
  return true;
}

}  // namespace testing_support
