#include "shell/player_options.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace {

bool ParseCount(const char* text, int32_t minimum, int32_t& value) {
  if (text == nullptr || *text < '0' || *text > '9') return false;
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || v < minimum || v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

}  // namespace

bool ParsePlayerOptions(int argc, const char* const* argv, PlayerOptions& options,
                        std::string& error) {
  options = PlayerOptions{};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--frames") {
      if (!ParseCount(next, 0, options.nFrames)) {
        error = "--frames needs a count of frames (0 or more)";
        return false;
      }
      ++i;
    } else if (arg == "--dump-frame") {
      if (!ParseCount(next, 1, options.nDumpFrame) || i + 2 >= argc || argv[i + 2][0] == '\0') {
        error = "--dump-frame needs a frame number (1 or more) and a file";
        return false;
      }
      options.dumpPath = argv[i + 2];
      options.dumps.push_back(FrameDump{options.nDumpFrame, options.dumpPath});
      options.nDumpFrame = options.dumps.front().nFrame;
      options.dumpPath = options.dumps.front().path;
      i += 2;
    } else if (arg == "--lose-device") {
      if (!ParseCount(next, 1, options.nLoseDeviceFrame) || i + 2 >= argc ||
          !ParseCount(argv[i + 2], 0, options.nLoseDeviceRefusals)) {
        error = "--lose-device needs a frame number (1 or more) and a count of refusals";
        return false;
      }
      i += 2;
    } else if (arg == "--project" || arg == "--user-data" || arg == "--input" ||
               arg == "--replay" || arg == "--save-replay") {
      if (next == nullptr || *next == '\0') {
        error = arg + " needs a path";
        return false;
      }
      (arg == "--project"       ? options.projectDir
       : arg == "--user-data"   ? options.userDataDir
       : arg == "--input"       ? options.inputScript
       : arg == "--replay"      ? options.replayPath
                                : options.saveReplayPath) = next;
      ++i;
    } else if (arg == "--seed") {
      int32_t seed = 0;
      if (!ParseCount(next, 0, seed)) {
        error = "--seed needs a number (0 or more)";
        return false;
      }
      options.bSeed = true;
      options.nSeed = static_cast<uint32_t>(seed);
      ++i;
    } else if (arg == "--from-editor") {
      options.bFromEditor = true;
    } else if (arg == "--virtual-clock") {
      options.bVirtualClock = true;
    } else if (arg == "--headless") {
      options.bHeadless = true;
      options.bVirtualClock = true;
    } else if (arg == "--frame-hash") {
      options.bFrameHash = true;
    } else if (arg == "--trace") {
      options.bTrace = true;
    } else if (arg == "--test-screen") {
      options.bTestScreen = true;
    } else if (arg == "--full-screen") {
      options.bFullScreen = true;
    } else if (arg == "--surface-mode") {
      options.bSurfaceMode = true;
    } else if (arg == "--vsync") {
      options.bVSync = true;
    } else if (arg == "--help" || arg == "-h") {
      options.bHelp = true;
    } else if (arg.rfind("--", 0) == 0) {
      error = "unknown option " + arg;
      return false;
    } else if (!options.stagePath.empty()) {
      error = "more than one stage file: " + arg;
      return false;
    } else {
      options.stagePath = arg;
    }
  }
  if (!options.replayPath.empty() && !options.stagePath.empty()) {
    error = "a replay and a stage file cannot be played together";
    return false;
  }
  if (options.nLoseDeviceFrame > 0 && !options.bTestScreen) {
    error = "--lose-device acts only on the test screen: give --test-screen with it";
    return false;
  }
  return true;
}

const char* PlayerUsage() {
  return "usage: player [--project DIR] [--user-data DIR] [--from-editor] [--seed S]\n"
         "              [--input FILE] [--virtual-clock] [--headless] [--frames N]\n"
         "              [--dump-frame K FILE.bmp]... [--frame-hash] [--trace]\n"
         "              [--replay FILE] [--save-replay FILE]\n"
         "              [--full-screen] [--surface-mode] [--vsync]\n"
         "              [--test-screen [--lose-device K N]] [--help] [stage file]";
}
