#include "shell/startup_report.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/msgbox.h"
#include "core/paths.h"
#include "core/report.h"
#include "core/sysreport.h"
#include "core/version.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "platform/text_codec.h"
#include "project/file_paths.h"

namespace {

// The report's folder as a program path ending in a separator: the user's
// folder of the command line, or empty for the game folder.  A user's folder
// CP932 cannot spell is reached through the name the game gives it.
std::string ReportFolder(const std::string& userDataDir) {
  if (userDataDir.empty()) return std::string();
  std::string folder;
  if (!host::TrustHostPath(userDataDir, folder)) return "user_data\\";
  if (folder.back() != '\\') folder += '\\';
  return folder;
}

}  // namespace

int32_t OpenRunReport(const std::string& userDataDir) {
  const std::string folder = ReportFolder(userDataDir);
  DebugLogInit(0, folder + "EC_Game.txt");
  std::string path = folder + "Report_Game.txt";
  // A game folder whose host name CP932 cannot spell stays relative: the
  // file service resolves it against the same folder.
  if (folder.empty()) MakeFullPath(path);
  if (!ReportOpen(path)) return 0;
  ReportPrintf("App : ver %s", kAppVersionText);
  ReportSystemInfo();
  return 1;
}

std::string UnwritableFolderText(const std::string& userDataDir) {
  std::error_code ec;
  const std::string& named = userDataDir.empty() ? host::GameRoot() : userDataDir;
  std::filesystem::path shown = std::filesystem::absolute(named.empty() ? "." : named, ec);
  if (ec) shown = named;
  const std::string folder = text::Utf8ToCp932(shown.lexically_normal().string());
  std::string text = userDataDir.empty() ? "ゲームのフォルダ「"_sj : "フォルダ「"_sj;
  text += folder + "」に書き込めないため起動できません。"_sj;
  if (userDataDir.empty()) {
    text += "\n";
    text += "書き込めるフォルダを --user-data DIR で指定してください。"_sj;
  }
  return text;
}

bool StartRunReport(const std::string& userDataDir) {
  if (!OpenRunReport(userDataDir)) {
    // Nothing is written yet: the box says which folder cannot be written
    // and, for the game folder, how to keep the user's files elsewhere;
    // standard error says the same.
    const std::string text = UnwritableFolderText(userDataDir);
    std::fprintf(stderr, "%s\n", text::Cp932ToUtf8(text).c_str());
    ErrorBox(text);
    return false;
  }
  RemoveLeftoverTemporaries();
  return true;
}
