#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <sstream>

#include "platform/host_faults.h"
#include "platform/text_codec.h"

namespace msgbox {

namespace {

int g_testMode = -1;  // -1: not yet read from the environment
std::deque<std::string> g_script;
bool g_scriptFromEnvRead = false;
std::vector<ShownBox> g_shown;
UnshownBoxNote g_unshownNote = nullptr;

constexpr struct {
  const char* name;
  int32_t id;
} kNames[] = {{"ok", IDOK},         {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
              {"ignore", IDIGNORE}, {"yes", IDYES},       {"no", IDNO}};

void ReadScriptFromEnv() {
  if (g_scriptFromEnvRead) return;
  g_scriptFromEnvRead = true;
  const char* env = std::getenv("PLAYER_BOX_ANSWERS");
  if (env == nullptr) return;
  std::stringstream in(env);
  std::string item;
  while (std::getline(in, item, ','))
    if (!item.empty()) g_script.push_back(item);
}

const char* ButtonLabel(int32_t id) {
  switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "Abort";
    case IDRETRY: return "Retry";
    case IDIGNORE: return "Ignore";
    case IDYES: return "Yes";
    case IDNO: return "No";
  }
  return "?";
}

// A box that could not be shown: its safe answer, told on stderr and in
// the note.
int32_t Unshown(const std::string& captionCp932, const std::string& textCp932, uint32_t type) {
  const int32_t answer = SafeAnswer(type);
  std::string text = textCp932;
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  const std::string line =
      "Box not shown: [" + captionCp932 + "] " + text + " -> " + ButtonLabel(answer);
  std::fprintf(stderr, "%s\n", text::Cp932ToUtf8(line).c_str());
  if (g_unshownNote != nullptr) g_unshownNote(line);
  return answer;
}

// -1 when SDL cannot show the box.
int32_t ShowWithSdl(const std::string& caption, const std::string& text, uint32_t type) {
  const std::vector<int32_t> buttons = ButtonsOf(type);
  const int32_t def = DefaultAnswer(type);
  std::vector<SDL_MessageBoxButtonData> data;
  for (int32_t id : buttons) {
    SDL_MessageBoxButtonData b{};
    b.buttonid = id;
    b.text = ButtonLabel(id);
    if (id == def) b.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (id == IDCANCEL || (id == IDNO && buttons.size() == 2) || buttons.size() == 1)
      b.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    data.push_back(b);
  }
  SDL_MessageBoxData box{};
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: box.flags = SDL_MESSAGEBOX_ERROR; break;
    case MB_ICONWARNING: box.flags = SDL_MESSAGEBOX_WARNING; break;
    default: box.flags = SDL_MESSAGEBOX_INFORMATION; break;
  }
  box.title = caption.c_str();
  box.message = text.c_str();
  box.numbuttons = static_cast<int>(data.size());
  box.buttons = data.data();
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return -1;
  return pressed < 0 ? SafeAnswer(type) : pressed;
}

}  // namespace

std::vector<int32_t> ButtonsOf(uint32_t type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

int32_t SafeAnswer(uint32_t type) {
  const std::vector<int32_t> buttons = ButtonsOf(type);
  for (int32_t id : {IDCANCEL, IDNO})
    for (int32_t b : buttons)
      if (b == id) return id;
  return buttons.front();
}

void SetUnshownBoxNote(UnshownBoxNote note) { g_unshownNote = note; }

int32_t DefaultAnswer(uint32_t type) {
  const std::vector<int32_t> buttons = ButtonsOf(type);
  size_t index = 0;
  if ((type & MB_DEFMASK) == MB_DEFBUTTON2) index = 1;
  if ((type & MB_DEFMASK) == MB_DEFBUTTON3) index = 2;
  return index < buttons.size() ? buttons[index] : buttons[0];
}

bool TestMode() {
  if (g_testMode < 0) {
    const char* env = std::getenv("PLAYER_TEST_MODE");
    g_testMode = (env != nullptr && *env != '\0' && std::string(env) != "0") ? 1 : 0;
  }
  return g_testMode == 1;
}

void SetTestMode(bool on) { g_testMode = on ? 1 : 0; }

int32_t AnswerFromName(const std::string& name) {
  for (const auto& n : kNames)
    if (name == n.name) return n.id;
  return 0;
}

const char* AnswerName(int32_t id) {
  for (const auto& n : kNames)
    if (id == n.id) return n.name;
  return "?";
}

void SetScriptedAnswers(const std::vector<int32_t>& answers) {
  g_scriptFromEnvRead = true;
  g_script.clear();
  for (int32_t id : answers) g_script.push_back(AnswerName(id));
}

void SetScriptedItems(const std::vector<std::string>& items) {
  g_scriptFromEnvRead = true;
  g_script.assign(items.begin(), items.end());
}

bool TakeScriptedItem(std::string& item) {
  ReadScriptFromEnv();
  if (g_script.empty()) return false;
  item = g_script.front();
  g_script.pop_front();
  return true;
}

bool TakeScriptedItemIf(const std::string& item) {
  ReadScriptFromEnv();
  if (g_script.empty() || g_script.front() != item) return false;
  g_script.pop_front();
  return true;
}

void NoteTestAnswer(const std::string& textCp932, const std::string& captionCp932, uint32_t type,
                    int32_t answer) {
  const std::string caption = text::Cp932ToUtf8(captionCp932);
  const std::string body = text::Cp932ToUtf8(textCp932);
  std::fprintf(stderr, "[box] %s: %s -> %s\n", caption.c_str(), body.c_str(), ButtonLabel(answer));
  g_shown.push_back(ShownBox{caption, body, type, answer});
}

int32_t NotShown(const std::string& textCp932, const std::string& captionCp932, uint32_t type) {
  return Unshown(captionCp932, textCp932, type);
}

const std::vector<ShownBox>& ShownBoxes() { return g_shown; }
void ClearShownBoxes() { g_shown.clear(); }

int32_t Show(const std::string& textCp932, const std::string& captionCp932, uint32_t type) {
  if (host::MessageBoxesFail()) return Unshown(captionCp932, textCp932, type);
  const std::string caption = text::Cp932ToUtf8(captionCp932);
  const std::string body = text::Cp932ToUtf8(textCp932);
  if (!TestMode()) {
    const int32_t pressed = ShowWithSdl(caption, body, type);
    return pressed >= 0 ? pressed : Unshown(captionCp932, textCp932, type);
  }

  int32_t answer = DefaultAnswer(type);
  std::string item;
  if (TakeScriptedItem(item)) {
    const int32_t named = AnswerFromName(item);
    if (named != 0) answer = named;
  }
  NoteTestAnswer(textCp932, captionCp932, type, answer);
  return answer;
}

}  // namespace msgbox
