#include "media/input/input_script.h"

#include <cstdio>
#include <sstream>
#include <utility>

#include "platform/host_files.h"
#include "platform/virtual_keys.h"

namespace {

constexpr size_t kMaxScriptBytes = 64u << 20;

struct KeyName {
  const char* name;
  uint32_t vk;
};

constexpr KeyName kKeyNames[] = {
    {"left", VK_LEFT},      {"right", VK_RIGHT},    {"up", VK_UP},         {"down", VK_DOWN},
    {"enter", VK_RETURN},   {"escape", VK_ESCAPE},  {"space", VK_SPACE},   {"tab", VK_TAB},
    {"backspace", VK_BACK}, {"shift", VK_LSHIFT},   {"ctrl", VK_LCONTROL}, {"alt", VK_LMENU},
    {"rshift", VK_RSHIFT},  {"rctrl", VK_RCONTROL}, {"ralt", VK_RMENU},    {"insert", VK_INSERT},
    {"delete", VK_DELETE},  {"home", VK_HOME},      {"end", VK_END},       {"pageup", VK_PRIOR},
    {"pagedown", VK_NEXT},
};

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Decimal, or hexadecimal after 0x; false above `max` or for anything else.
bool Number(const std::string& s, uint64_t max, uint64_t& out) {
  const bool hex = s.size() > 2 && s[0] == '0' && s[1] == 'x';
  const size_t start = hex ? 2 : 0;
  if (s.size() == start || s.size() - start > 16) return false;
  uint64_t v = 0;
  for (size_t i = start; i < s.size(); ++i) {
    const char c = s[i];
    uint64_t d = 0;
    if (c >= '0' && c <= '9') {
      d = static_cast<uint64_t>(c - '0');
    } else if (hex && c >= 'a' && c <= 'f') {
      d = static_cast<uint64_t>(c - 'a' + 10);
    } else {
      return false;
    }
    v = v * (hex ? 16 : 10) + d;
    if (v > max) return false;
  }
  out = v;
  return true;
}

uint32_t KeyOf(const std::string& item) {
  if (item.size() == 1 && item[0] >= 'a' && item[0] <= 'z')
    return static_cast<uint32_t>(item[0] - 'a' + 'A');
  if (item.size() == 1 && item[0] >= '0' && item[0] <= '9') return static_cast<uint32_t>(item[0]);
  uint64_t n = 0;
  if (item.size() > 1 && item[0] == 'f' && Number(item.substr(1), 12, n) && n >= 1)
    return VK_F1 + static_cast<uint32_t>(n) - 1;
  if (item.size() == 4 && item.compare(0, 3, "num") == 0 && item[3] >= '0' && item[3] <= '9')
    return VK_NUMPAD0 + static_cast<uint32_t>(item[3] - '0');
  if (item.compare(0, 3, "vk=") == 0 && Number(item.substr(3), 255, n) && n >= 1)
    return static_cast<uint32_t>(n);
  for (const KeyName& k : kKeyNames)
    if (item == k.name) return k.vk;
  return 0;
}

// "joy", "joyN", with "=X,Y" or "=X,Y,BUTTONS".
bool Joystick(const std::string& item, INPUTSTEP& step) {
  const size_t eq = item.find('=');
  const std::string head = item.substr(0, eq);
  uint64_t index = 0;
  if (head.compare(0, 3, "joy") != 0 ||
      (head.size() > 3 && !Number(head.substr(3), kMaxJoysticks - 1, index)))
    return false;
  JOYINFOEX pos;
  pos.dwXpos = pos.dwYpos = 32768;
  if (eq != std::string::npos) {
    std::vector<std::string> parts;
    std::stringstream values(item.substr(eq + 1));
    for (std::string part; std::getline(values, part, ',');) parts.push_back(part);
    uint64_t x = 0, y = 0, buttons = 0;
    if (parts.size() < 2 || parts.size() > 3 || !Number(parts[0], 65535, x) ||
        !Number(parts[1], 65535, y) ||
        (parts.size() == 3 && !Number(parts[2], UINT32_MAX, buttons)))
      return false;
    pos = JOYINFOEX{static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                    static_cast<uint32_t>(buttons)};
  }
  step.joyPresent[index] = true;
  step.joy[index] = pos;
  return true;
}

bool Fail(std::string* error, int32_t line, const std::string& what) {
  if (error != nullptr) *error = "line " + std::to_string(line) + ": " + what;
  return false;
}

}  // namespace

int64_t InputScript::TotalPolls() const {
  int64_t total = 0;
  for (const INPUTSTEP& s : steps) total += s.nPolls;
  return total;
}

bool ParseInputScript(const std::string& text, InputScript& out, std::string* error) {
  InputScript script;
  std::stringstream lines(text);
  int32_t lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    line = Lower(line.substr(0, line.find('#')));
    std::stringstream items(line);
    std::string item;
    if (!(items >> item)) continue;  // blank or comment
    uint64_t polls = 0;
    if (!Number(item, INT32_MAX, polls) || polls == 0)
      return Fail(error, lineNumber, "a step begins with its polls, 1 to 2147483647: " + item);
    INPUTSTEP step;
    step.nPolls = static_cast<int32_t>(polls);
    while (items >> item) {
      if (item.compare(0, 3, "joy") == 0) {
        if (!Joystick(item, step)) return Fail(error, lineNumber, "bad joystick: " + item);
      } else if (const uint32_t vk = KeyOf(item); vk != 0) {
        step.keys.set(vk);
      } else {
        return Fail(error, lineNumber, "unknown key: " + item);
      }
    }
    script.steps.push_back(step);
  }
  out = std::move(script);
  return true;
}

bool LoadInputScript(const std::string& path, InputScript& out, std::string* error) {
  std::FILE* f = host::OpenFile(path, "rb");
  if (f == nullptr) {
    if (error != nullptr) *error = "cannot open " + path;
    return false;
  }
  std::string text;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() <= kMaxScriptBytes)
    text.append(buffer, n);
  std::fclose(f);
  if (text.size() > kMaxScriptBytes) {
    if (error != nullptr) *error = "too large: " + path;
    return false;
  }
  return ParseInputScript(text, out, error);
}

const InputSource ScriptedInput::kSource = {&ScriptedInput::BeginPoll, &ScriptedInput::KeyDown,
                                            &ScriptedInput::ReadJoystick};

ScriptedInput::ScriptedInput(InputScript script) : script_(std::move(script)) {
  self_ = this;
  SetInputSource(&kSource);
}

ScriptedInput::~ScriptedInput() {
  SetInputSource(nullptr);
  self_ = nullptr;
}

const INPUTSTEP* ScriptedInput::Current() const {
  return polls_ > 0 && step_ < script_.steps.size() ? &script_.steps[step_] : nullptr;
}

void ScriptedInput::BeginPoll() {
  ScriptedInput& s = *self_;
  if (s.polls_ > 0 && s.step_ < s.script_.steps.size() &&
      ++s.usedOfStep_ >= s.script_.steps[s.step_].nPolls) {
    ++s.step_;
    s.usedOfStep_ = 0;
  }
  ++s.polls_;
}

bool ScriptedInput::KeyDown(uint32_t vk) {
  const INPUTSTEP* step = self_->Current();
  if (step == nullptr || vk > 255) return false;
  switch (vk) {
    case VK_SHIFT: return step->keys[VK_LSHIFT] || step->keys[VK_RSHIFT];
    case VK_CONTROL: return step->keys[VK_LCONTROL] || step->keys[VK_RCONTROL];
    case VK_MENU: return step->keys[VK_LMENU] || step->keys[VK_RMENU];
    default: return step->keys[vk];
  }
}

bool ScriptedInput::ReadJoystick(uint32_t id, JOYINFOEX& info) {
  const INPUTSTEP* step = self_->Current();
  if (step == nullptr || id >= static_cast<uint32_t>(kMaxJoysticks) || !step->joyPresent[id])
    return false;
  info = step->joy[id];
  return true;
}
