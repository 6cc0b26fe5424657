// ui_demo: the in-window dialogs one after the other over a test picture:
// a Yes/No box, the name-entry dialog, the start-up dialog and the file
// chooser.  Each result goes to stdout (UTF-8).
//
//   ui_demo [--root DIR] [--keys SCRIPT] [--shots DIR]
//
// --root   the game folder, made when missing (default: ui_demo in the
//          temporary folder); the demo puts a few stage and replay files
//          under data\stg4 in it
// --keys   drives the dialogs with a key script (tests/support/key_script.h)
//          instead of the keyboard; the window's close button is pressed
//          once it runs out.  Test mode is then off.
// --shots  writes the first picture of each dialog there as PNG
// Without --keys, test mode (PLAYER_TEST_MODE) answers from
// PLAYER_BOX_ANSWERS as the player's boxes do.
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/event_pump.h"
#include "core/msgbox.h"
#include "core/report.h"
#include "media/draw/image_writer.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "tests/support/key_script.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/modal_loop.h"
#include "ui/widget_edit.h"

namespace {

std::deque<hostwin::Event> g_keys;
std::string g_shots;
int32_t g_shotNumber = 0;
bool g_shotTaken = false;

bool PollScript(hostwin::Event& e) {
  hostwin::Event ignored;
  while (hostwin::PollEvent(ignored)) {
  }
  if (!g_keys.empty()) {
    e = g_keys.front();
    g_keys.pop_front();
    return true;
  }
  e = hostwin::Event{};
  e.kind = hostwin::Event::Kind::kCloseRequest;
  return true;
}
bool WaitScript(uint32_t) { return true; }
const EventSource kScriptSource = {&PollScript, &WaitScript};

void Observe(const ui::Canvas& frame) {
  if (g_shots.empty() || g_shotTaken) return;
  g_shotTaken = true;
  const std::string path = g_shots + "/dialog" + std::to_string(++g_shotNumber) + ".png";
  const std::string png = EncodePng(frame.Pixels().data(), frame.Width(), frame.Height());
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
  }
}

// A picture behind the dialogs, as a game frame would be.
void PresentBackground() {
  std::vector<uint32_t> frame(static_cast<size_t>(hostwin::kFrameWidth) * hostwin::kFrameHeight);
  for (int32_t y = 0; y < hostwin::kFrameHeight; ++y)
    for (int32_t x = 0; x < hostwin::kFrameWidth; ++x)
      frame[static_cast<size_t>(y * hostwin::kFrameWidth + x)] =
          0xFF000000u | (static_cast<uint32_t>(x * 255 / 639) << 16) |
          (static_cast<uint32_t>(y * 160 / 479) << 8) | 0x60u;
  hostwin::Present(frame.data());
}

void MakeDemoFiles() {
  host::CreateDirectory("data");
  host::CreateDirectory("data\\stg4");
  host::CreateDirectory("data\\stg4\\extra");
  for (const char* name :
       {"data\\stg4\\stage1.stg4_809", "data\\stg4\\boss.stg4_809", "data\\stg4\\run.rpl4_809",
        "data\\stg4\\readme.txt", "data\\stg4\\ソ面.stg4_809"_sj})
    if (!host::Exists(name))
      if (std::FILE* f = host::OpenFile(name, "wb")) std::fclose(f);
}

// The name-entry layout with its one edit record.
class NameDialog : public cDialog {
 public:
  explicit NameDialog(std::string& name) : name_(name) {
    Setup(102, nullptr, nullptr);
    SetStoredPos(240, 220);
  }
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnCreate(wParam, lParam);
    edit_.Create(this, 1003, &name_, 4, 3, true, true);
    AddControl(&edit_);
    UpdateControls();
    View()->SetFocus(View()->Find(1003));
    static_cast<ui::Edit*>(View()->Find(1003))->SetSel(0, -1);
    SetCreated();
  }

 private:
  std::string& name_;
  cEditBox edit_;
};

class BootDialog : public cDialog {
 public:
  BootDialog(int32_t& mode, int32_t& noAsk) : mode_(mode), noAsk_(noAsk) {
    Setup(103, nullptr, nullptr);
    SetStoredPos(133, 104);
  }
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnCreate(wParam, lParam);
    SetText("デモ"_sj);
    d3d_.Create(this, 1002, &mode_, 1);
    dd_.Create(this, 1003, &mode_, 0);
    noAsk.Create(this, 1004, &noAsk_);
    for (cControl* c : std::initializer_list<cControl*>{&d3d_, &dd_, &noAsk}) AddControl(c);
    UpdateControls();
    SetCreated();
  }

 private:
  int32_t& mode_;
  int32_t& noAsk_;
  cRadioButton d3d_, dd_;
  cCheckBox noAsk;
};

std::string Utf8(const std::string& cp932) { return text::Cp932ToUtf8(cp932); }

void Next() { g_shotTaken = false; }

}  // namespace

int main(int argc, char** argv) {
  std::string root, keys;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--root" || a == "--keys" || a == "--shots") && i + 1 < argc) {
      (a == "--root" ? root : a == "--keys" ? keys : g_shots) = argv[++i];
    } else {
      std::fprintf(stderr, "usage: ui_demo [--root DIR] [--keys SCRIPT] [--shots DIR]\n");
      return 2;
    }
  }
  if (root.empty()) root = (std::filesystem::temp_directory_path() / "ui_demo").string();
  std::error_code ec;
  std::filesystem::create_directories(root, ec);
  host::SetGameRoot(root);
  ReportOpen("Report_Game.txt");
  if (argc > 1 && !keys.empty()) {
    std::vector<hostwin::Event> events;
    std::string error;
    if (!testing_support::ParseKeyScript(keys, events, &error)) {
      std::fprintf(stderr, "bad key: %s\n", error.c_str());
      return 2;
    }
    g_keys.assign(events.begin(), events.end());
    msgbox::SetTestMode(false);
    SetEventSource(&kScriptSource);
  }
  MakeDemoFiles();
  std::string error;
  if (!hostwin::Open("ダイアログのデモ"_sj, false, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  PresentBackground();
  ui::InstallMessageBox();
  ui::SetFrameObserver(&Observe);

  const int32_t answer = AppMesBox("セーブデータを上書きしますか？\n元のデータは失われます。"_sj,
                                   "確認"_sj, MB_YESNO | MB_ICONQUESTION);
  std::printf("box: %s\n", msgbox::AnswerName(answer));
  Next();

  std::string name = "aaa";
  NameDialog nameDialog(name);
  const int32_t named = nameDialog.DoModal();
  std::printf("name: %d %s\n", named, Utf8(name).c_str());
  Next();

  int32_t mode = 1, noAsk = 0;
  BootDialog boot(mode, noAsk);
  const int32_t started = boot.DoModal();
  std::printf("start-up: %d mode %d no-ask %d\n", started, mode, noAsk);
  Next();

  std::string path;
  const int32_t chosen =
      OpenFileDialog(0, path, 260, "data\\stg4\\", "ステージファイルの読み込み"_sj,
                     "StageFile ( *.stg4_*;*.rpl4_* )", "stg4_*;rpl4_*", 0, nullptr);
  std::printf("file: %d %s\n", chosen, Utf8(path).c_str());
  Next();

  std::string saved = "new";
  std::string filter = "ReplayFile ( *.rpl4_809 )";
  filter += '\0';
  filter += "*.rpl4_809";
  filter += '\0';
  const int32_t wrote =
      SaveFileDialog(0, saved, "data\\stg4\\", "リプレイファイルの保存"_sj, filter, "rpl4_809", 1);
  std::printf("save: %d %s\n", wrote, Utf8(saved).c_str());
  hostwin::Close();
  return 0;
}
