// The program's dialog layouts, in dialog units, and the table that finds
// them by id.
#include <map>

#include "platform/cp932_literal.h"
#include "ui/dialog_template.h"

namespace ui {
namespace {

constexpr uint16_t kPictureId = 1075;  // the dialogs' picture, empty in each

DialogTemplate NameEntry() {  // 102
  DialogTemplate d;
  d.id = 102;
  d.w = 110;
  d.h = 65;
  d.items = {
      {1003, ItemKind::kEdit, "", 75, 12, 24, 14, kBorder3d | kTabStop | kAutoScroll},
      {1000, ItemKind::kPushButton, "OK", 30, 35, 50, 18, kDefaultButton | kTabStop},
      {1007, ItemKind::kLabel, "登録名(3文字まで)"_sj, 15, 15, 56, 16, 0},
      {kPictureId, ItemKind::kPicture, "", 7, 7, 20, 21, 0},
  };
  return d;
}

DialogTemplate StartUp() {  // 103
  DialogTemplate d;
  d.id = 103;
  d.w = 222;
  d.h = 171;
  d.items = {
      {1000, ItemKind::kPushButton, "ゲーム開始"_sj, 80, 105, 50, 25, kDefaultButton | kTabStop},
      {1001, ItemKind::kPushButton, "ゲーム中止"_sj, 80, 140, 50, 18, kTabStop},
      {1006, ItemKind::kGroupBox, "描画モード"_sj, 15, 15, 190, 55, 0},
      {1002, ItemKind::kRadioButton, "Direct3D", 20, 30, 42, 10, kGroup | kTabStop},
      {1003, ItemKind::kRadioButton, "DirectDraw", 80, 30, 45, 10, 0},
      {1005, ItemKind::kLabel, "詳細な設定は環境設定ファイル「System.ini」で行って下さい。"_sj, 20, 50,
       177, 12, 0},
      {1004, ItemKind::kCheckBox, "次回からこのダイアログを表示しない"_sj, 50, 85, 120, 10,
       kGroup | kTabStop},
      {kPictureId, ItemKind::kPicture, "", 7, 7, 20, 21, 0},
  };
  return d;
}

DialogTemplate FileSelection() {  // 104: never shown; its work is done while it is created
  DialogTemplate d;
  d.id = 104;
  d.title = "ファイルの選択"_sj;
  d.w = 53;
  d.h = 35;
  d.visible = false;
  d.items = {{kPictureId, ItemKind::kPicture, "", 7, 7, 20, 21, 0}};
  return d;
}

std::map<uint16_t, DialogTemplate>& Table() {
  static std::map<uint16_t, DialogTemplate> table = [] {
    std::map<uint16_t, DialogTemplate> t;
    for (const DialogTemplate& d : {NameEntry(), StartUp(), FileSelection()}) t[d.id] = d;
    return t;
  }();
  return table;
}

}  // namespace

const DialogTemplate* FindDialogTemplate(uint16_t id) {
  auto it = Table().find(id);
  return it == Table().end() ? nullptr : &it->second;
}

void RegisterDialogTemplate(const DialogTemplate& dialog) { Table()[dialog.id] = dialog; }

}  // namespace ui
