#include "shell/dialogs/file_dialog.h"

#include "platform/cp932_literal.h"
#include "project/replay_file.h"
#include "project/system_ini.h"
#include "ui/file_dialog.h"

namespace {

constexpr int32_t kFileDialogPathBuffer = 260;

struct FileDialogTexts {
  const char* folder;
  const char* english;
  const char* japanese;
};

constexpr FileDialogTexts kFileDialogTexts[] = {
    {"data\\stg4\\", "load stage file", "ステージファイルの読み込み"_sj},
    {"user_data\\rpl4", "load replay file", "リプレイファイルの読み込み"_sj},
    {"user_data\\rpl4\\", "save replay file", "リプレイファイルの保存"_sj},
};

}  // namespace

bool GetFileDialogMode(int32_t mode, FileDialogMode& out) {
  out = FileDialogMode{};
  if (mode < kFileDialogStage || mode > kFileDialogReplaySave) return false;
  const FileDialogTexts& t = kFileDialogTexts[mode];
  out.folder = t.folder;
  out.title = g_SystemIni.English != 0 ? t.english : t.japanese;
  if (mode == kFileDialogStage) {
    out.filter = "StageFile ( *.stg4_*;*.rpl4_* )";
    out.pattern = "stg4_*;rpl4_*";
  } else if (mode == kFileDialogReplay) {
    out.filter = "ReplayFile ( *.rpl4_* )";
    out.pattern = "rpl4_*";
  } else {
    out.save = true;
    const std::string extension = ReplayExtension();
    out.filter = "ReplayFile ( *." + extension + " )";
    out.filter += '\0';
    out.filter += "*." + extension;
    out.filter += '\0';
    out.filter += '\0';
    out.defaultExtension = extension;
  }
  return true;
}

cFileDialog::cFileDialog(cWindow* parent, cWindowList& list, std::string* path, int32_t mode)
    : cDialog(kFileDialogTemplate, parent, 1, list), m_lpPath(path), m_nMode(mode) {}

void cFileDialog::OnCreate(WPARAM wParam, LPARAM lParam) {
  cDialog::OnCreate(wParam, lParam);
  UpdateControls();
  FileDialogMode m;
  std::string buffer;
  int32_t chosen = 0;
  if (GetFileDialogMode(m_nMode, m)) {
    if (!m.save) {
      chosen = OpenFileDialog(GetHandle(), buffer, kFileDialogPathBuffer, m.folder, m.title,
                              m.filter, m.pattern, 0, nullptr);
    } else {
      if (m_lpPath != nullptr) buffer = *m_lpPath;
      chosen = SaveFileDialog(GetHandle(), buffer, m.folder, m.title, m.filter,
                              m.defaultExtension, 1);
    }
  }
  if (m_lpPath != nullptr) *m_lpPath = buffer;
  End(chosen != 0 ? 1 : 0);
  SetCreated();
}
