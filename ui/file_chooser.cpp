// The chooser's dialog: where it is, the list, the name, the filter, and
// the buttons.
#include "ui/file_chooser.h"

#include <memory>

#include "platform/cp932_literal.h"
#include "platform/message_box.h"
#include "platform/virtual_keys.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"
#include "ui/file_patterns.h"
#include "ui/message_box.h"
#include "ui/ui_text.h"
#include "ui/widget_edit.h"
#include "ui/widget_list.h"
#include "ui/widgets.h"

namespace ui {
namespace {

constexpr uint16_t kWhereLabel = 1100;
constexpr uint16_t kFolderLabel = 1101;
constexpr uint16_t kList = 1102;
constexpr uint16_t kNameLabel = 1103;
constexpr uint16_t kName = 1104;
constexpr uint16_t kTypeLabel = 1105;
constexpr uint16_t kType = 1106;

DialogTemplate ChooserLayout(const ChooserRequest& r, const std::string& typeText) {
  DialogTemplate d;
  d.title = r.title;
  d.pixels = true;
  d.w = 440;
  d.h = 316;
  d.items = {
      {kWhereLabel, ItemKind::kLabel, "場所:"_sj, 10, 12, 96, 16, 0},
      {kFolderLabel, ItemKind::kLabel, "", 106, 12, 324, 16, 0},
      {kList, ItemKind::kList, "", 10, 34, 420, 190, kBorder3d | kTabStop},
      {kNameLabel, ItemKind::kLabel, "ファイル名:"_sj, 10, 238, 96, 16, 0},
      {kName, ItemKind::kEdit, r.name, 106, 234, 324, 22, kBorder3d | kTabStop | kAutoScroll},
      {kTypeLabel, ItemKind::kLabel, "ファイルの種類:"_sj, 10, 264, 96, 16, 0},
      {kType, ItemKind::kLabel, typeText, 106, 264, 324, 16, 0},
      {IDC_OK, ItemKind::kPushButton, r.save ? "保存"_sj : "開く"_sj, 260, 284, 80, 24,
       kDefaultButton | kTabStop},
      {IDC_CANCEL, ItemKind::kPushButton, "キャンセル"_sj, 350, 284, 80, 24, kTabStop},
  };
  return d;
}

// A folder's name as its line shows it: whole when it fits `width`,
// otherwise "…" and as much of its end as fits.
std::string FitFolder(const std::string& folder, int32_t width) {
  if (TextWidth(folder) <= width) return folder;
  const std::string cut = "…"_sj;
  for (size_t i = 0; i < folder.size(); i += static_cast<size_t>(CharBytes(folder, i))) {
    const std::string end = cut + folder.substr(i);
    if (TextWidth(end) <= width) return end;
  }
  return cut;
}

class cFileChooser : public cDialog {
 public:
  cFileChooser(const ChooserRequest& request, ChooserModel& model, const std::string& typeText)
      : request_(request), model_(model) {
    SetTemplate(ChooserLayout(request, typeText));
  }

  const std::string& Chosen() const { return chosen_; }

  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnCreate(wParam, lParam);
    CenterOnDesktop();
    Show();
    if (request_.save) {
      View()->SetFocus(View()->Find(kName), true);
    } else {
      View()->SetFocus(View()->Find(kList));
    }
  }

  void OnCommand(WPARAM wParam, LPARAM) override {
    const auto id = static_cast<uint16_t>(wParam & 0xFFFF);
    const auto code = static_cast<uint16_t>(wParam >> 16);
    if (id == kList && code == LBN_SELCHANGE) {
      const ChooserEntry* e = Selected();
      if (e != nullptr && e->kind == ChooserEntry::Kind::kFile)
        View()->Find(kName)->SetText(e->name);
    } else if (id == kList && code == LBN_DBLCLK) {
      OpenSelected();
    } else if (id == IDC_OK && code == BN_CLICKED) {
      const ChooserEntry* e = Selected();
      if (View()->Focus() == View()->Find(kList) && e != nullptr &&
          e->kind != ChooserEntry::Kind::kFile) {
        OpenSelected();
      } else {
        Confirm(View()->Find(kName)->Text());
      }
    } else if (id == IDC_CANCEL && code == BN_CLICKED) {
      End(0);
    }
  }

  LRESULT WndProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) override {
    const LRESULT r = cDialog::WndProc(hwnd, message, wParam, lParam);
    // Backspace in the list goes up a folder.
    if (message == WM_KEYDOWN && wParam == VK_BACK && View() != nullptr &&
        View()->Focus() == View()->Find(kList) && !model_.Folder().empty()) {
      model_.Open(ChooserEntry{ChooserEntry::Kind::kUp, ".."});
      Show();
    }
    return r;
  }

  // With nothing scripted the chooser is cancelled.
  void DefaultTestAnswer() override { End(0); }

 private:
  List* TheList() const { return static_cast<List*>(View()->Find(kList)); }

  const ChooserEntry* Selected() const {
    const int32_t i = TheList()->Selection();
    if (i < 0 || i >= static_cast<int32_t>(model_.Entries().size())) return nullptr;
    return &model_.Entries()[static_cast<size_t>(i)];
  }

  void Show() {
    std::vector<ListEntry> rows;
    for (const ChooserEntry& e : model_.Entries())
      rows.push_back({e.name, e.kind != ChooserEntry::Kind::kFile});
    TheList()->SetEntries(std::move(rows));
    Widget* where = View()->Find(kFolderLabel);
    where->SetText(FitFolder(model_.FolderShown(), where->Bounds().w));
  }

  void OpenSelected() {
    const ChooserEntry* e = Selected();
    if (e == nullptr) return;
    if (e->kind == ChooserEntry::Kind::kFile) {
      Confirm(e->name);
      return;
    }
    model_.Open(*e);
    Show();
  }

  int32_t Ask(const std::string& text, uint32_t type) {
    return MessageBoxInWindow(text, request_.title, type);
  }

  void Confirm(const std::string& typed) {
    std::string path;
    switch (model_.Resolve(typed, path)) {
      case ChooserModel::Outcome::kNothing:
        return;
      case ChooserModel::Outcome::kEnteredFolder:
        View()->Find(kName)->SetText("");
        Show();
        return;
      case ChooserModel::Outcome::kNewPatterns:
        Show();
        return;
      case ChooserModel::Outcome::kMissing:
        Ask(typed + "\nファイルが見つかりません。\nファイル名を確認してください。"_sj,
            msgbox::MB_OK | msgbox::MB_ICONWARNING);
        return;
      case ChooserModel::Outcome::kNoFolder:
        Ask(typed + "\nフォルダが見つかりません。"_sj, msgbox::MB_OK | msgbox::MB_ICONWARNING);
        return;
      case ChooserModel::Outcome::kOutside:
        Ask(typed + "\nゲームのフォルダの外は選べません。"_sj, msgbox::MB_OK | msgbox::MB_ICONWARNING);
        return;
      case ChooserModel::Outcome::kBadName:
        Ask((typed.empty() ? std::string() : typed + "\n") +
                "このファイル名では保存できません。\n"_sj +
                "フォルダやドライブの指定、\\ / : * ? \" < > | などの記号を含まない\n"_sj +
                "ファイル名を入力してください。"_sj,
            msgbox::MB_OK | msgbox::MB_ICONWARNING);
        return;
      case ChooserModel::Outcome::kAskOverwrite:
        if (Ask(path + " は既に存在します。\n上書きしますか？"_sj,
                msgbox::MB_YESNO | msgbox::MB_ICONWARNING | msgbox::MB_DEFBUTTON2) != msgbox::IDYES)
          return;
        break;
      case ChooserModel::Outcome::kChosen:
        break;
    }
    chosen_ = path;
    End(1);
  }

  const ChooserRequest& request_;
  ChooserModel& model_;
  std::string chosen_;
};

}  // namespace

bool RunFileChooser(const ChooserRequest& request, std::string& path) {
  const std::vector<FileFilter> filters = ParseFilters(request.filter);
  const FileFilter first = filters.empty() ? FileFilter{} : filters.front();
  ChooserModel model(request.folder, first.patterns, request.save, request.defaultExtension);
  cFileChooser chooser(request, model, first.description);
  if (chooser.DoModal() != 1) return false;
  path = chooser.Chosen();
  return true;
}

}  // namespace ui
