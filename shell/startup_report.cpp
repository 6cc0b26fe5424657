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

// A host folder (UTF-8; empty for the working directory) as the user
// reads it: absolute, without "." and "..".
std::string ShownFolder(const std::string& named) {
  std::error_code ec;
  std::filesystem::path shown = std::filesystem::absolute(named.empty() ? "." : named, ec);
  if (ec) shown = named;
  std::string text = shown.lexically_normal().string();
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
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

std::string NoGameText() {
  return "the folder " + ShownFolder(host::GameRoot()) +
         " holds no game (no data or default folder in it): run the player in a game's folder, "
         "or name one with --project DIR";
}

std::string UnwritableFolderText(const std::string& userDataDir) {
  const std::string& named = userDataDir.empty() ? host::GameRoot() : userDataDir;
  const std::string folder = text::Utf8ToCp932(ShownFolder(named));
  std::string text = userDataDir.empty() ? "ゲームのフォルダ「"_sj : "フォルダ「"_sj;
  text += folder + "」に書き込めないため起動できません。"_sj;
  if (userDataDir.empty()) {
    text += "\n";
    text += "書き込めるフォルダを --user-data DIR で指定してください。"_sj;
  }
  return text;
}

std::string UnwritableFolderLine(const std::string& userDataDir) {
  if (!userDataDir.empty())
    return "the folder " + ShownFolder(userDataDir) +
           " of --user-data cannot be written: the game cannot start";
  return "the game folder " + ShownFolder(host::GameRoot()) +
         " cannot be written: the game cannot start; name a folder to keep the user's files in "
         "with --user-data DIR";
}

bool StartRunReport(const std::string& userDataDir) {
  if (!OpenRunReport(userDataDir)) {
    // Nothing is written yet: the box says which folder cannot be written
    // and, for the game folder, how to keep the user's files elsewhere;
    // standard error says the same, as it says the other failed starts.
    std::fprintf(stderr, "%s\n", UnwritableFolderLine(userDataDir).c_str());
    ErrorBox(UnwritableFolderText(userDataDir));
    return false;
  }
  RemoveLeftoverTemporaries();
  return true;
}
