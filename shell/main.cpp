#include <cstdio>
#include <filesystem>
#include <string>

#include "core/report.h"
#include "core/run_end.h"
#include "platform/exit_guard.h"
#include "platform/small_pool.h"
#include "shell/player_options.h"
#include "shell/startup_report.h"
#include "shell/test_run.h"
#include "shell/win_main.h"
#include "ui/message_box.h"

namespace {

// A process ended from another thread says so (the line is ASCII, the same
// in CP932).
void TellEndedOffThread(const char* line) {
  std::fprintf(stderr, "%s\n", line);
  ReportWriteLine(line);
}

}  // namespace

int main(int argc, char** argv) {
  // First: an exit called on another thread (a library on the audio thread
  // that runs out of memory) ends the process before the static objects
  // the main thread still uses are destroyed under it.
  hostexit::InstallExitGuard();
  hostexit::SetExitTeller(&TellEndedOffThread);
  smallpool::Install();  // this thread's small blocks come from the pool
  PlayerOptions options;
  std::string error;
  const bool parsed = ParsePlayerOptions(argc, argv, options, error);
  if (parsed && options.bHelp) {
    std::printf("%s\n", PlayerUsage());
    return 0;
  }
  if (parsed && !options.projectDir.empty()) {
    std::error_code ec;
    const std::filesystem::path game(options.projectDir);
    if (!std::filesystem::is_directory(game, ec)) {
      std::fprintf(stderr, "the game folder %s %s\n", options.projectDir.c_str(),
                   std::filesystem::exists(game, ec) ? "is not a folder" : "does not exist");
      return ExitStatus(RunEnd::kBadOptions);
    }
  }
  const PreparedRun prepared = parsed ? PreparePlayerRun(options) : PreparedRun::kReady;
  if (prepared == PreparedRun::kNoGame) {
    std::fprintf(stderr, "%s\n", NoGameText().c_str());
    return ExitStatus(RunEnd::kFailure);
  }
  if (prepared == PreparedRun::kFoldersUnusable) {
    std::fprintf(stderr, "the folders of the command line cannot be used\n");
    return ExitStatus(RunEnd::kBadOptions);
  }
  // A game run creates its report once it knows it is the only game in the
  // folder: a second start must not touch the running game's files.
  if (parsed && !options.bTestScreen) return RunPlayer(options);
  ui::InstallMessageBox();  // a box before the window looks as those in it
  if (!StartRunReport(parsed ? options.userDataDir : std::string()))
    return ExitStatus(RunEnd::kFailure);
  if (!parsed) {
    std::fprintf(stderr, "%s\n%s\n", error.c_str(), PlayerUsage());
    return ExitStatus(RunEnd::kBadOptions);
  }
  return RunTestScreen(options, nullptr);
}
