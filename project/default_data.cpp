#include "project/default_data.h"

#include <string>

#include "core/msgbox.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "project/file_paths.h"
#include "project/tree_copy.h"

namespace {

// A folder entry of the path table without its trailing backslash.
std::string FolderName(const char* entry) {
  std::string name = entry;
  if (!name.empty() && name.back() == '\\') name.pop_back();
  return name;
}

}  // namespace

bool HoldsGameData() {
  for (const int32_t entry : {kPathDataFolder, kPathDefaultFolder}) {
    const std::string name = FolderName(g_FilePathTable[entry]);
    if (host::Exists(name) || host::IsSymbolicLink(name)) return true;
  }
  return false;
}

int32_t CreateDefaultData(HWND /*window: the boxes find their owner themselves*/) {
  // An existing `data\` counts as present, whatever it holds.
  if (host::IsDirectory(g_FilePathTable[kPathDataFolder])) return 1;
  if (!host::IsDirectory(g_FilePathTable[kPathDefaultFolder])) return 0;
  if (AppMesBox("データが存在しません！デフォルトデータを作成しますか？\n"_sj,
                "デフォルトデータ作成の確認"_sj, MB_YESNO) != IDYES)
    return 0;

  const std::string source = FolderName(g_FilePathTable[kPathDefaultFolder]);
  const std::string destination = FolderName(g_FilePathTable[kPathDataFolder]);
  const std::string temp = kDefaultDataTempFolder;
  // A folder left by an earlier copy that was cut short goes first.
  if (!RemoveTree(temp) || !host::CreateDirectory(temp)) return 0;
  if (!CopyTree(source, temp) || !host::Rename(temp, destination)) {
    RemoveTree(temp);
    return 0;
  }
  // The new folder's name outlasts a crash of the system, or the copy
  // counts as failed.
  if (host::SyncFolder("")) return 1;
  RemoveTree(destination);
  return 0;
}
