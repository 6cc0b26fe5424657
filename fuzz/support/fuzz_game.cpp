#include "fuzz/support/fuzz_game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/checked.h"
#include "core/record_file.h"
#include "core/report.h"
#include "core/winmsg.h"
#include "platform/host_files.h"
#include "platform/message_box.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {

std::string& Dir() {
  static std::string dir;
  return dir;
}

void RemoveDir() {
  if (Dir().empty()) return;
  std::error_code ec;
  fs::remove_all(Dir(), ec);
}

const char* g_faultTarget = "";

void AbortOnBadIndex(const std::string& line) {
  std::fprintf(stderr, "%s fuzz: a bad index while the file is read: %s\n", g_faultTarget,
               line.c_str());
  std::abort();
}

}  // namespace

BadIndexIsAFault::BadIndexIsAFault(const char* target) {
  g_faultTarget = target;
  SetBadIndexHook(&AbortOnBadIndex);
}

BadIndexIsAFault::~BadIndexIsAFault() { SetBadIndexHook(nullptr); }

const std::string& GameDir() {
  std::string& dir = Dir();
  if (!dir.empty()) return dir;
  std::string templ = (fs::temp_directory_path() / "player-fuzz-XXXXXX").string();
  if (mkdtemp(templ.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  dir = templ;
  std::atexit(RemoveDir);
  // The game root only: the working directory stays, since the fuzzer
  // names its corpus and artifacts relative to it.
  host::SetGameRoot(dir);
  return dir;
}

void BeginRun() {
  const std::string& dir = GameDir();
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
  host::SetGameRoot(dir);
  host::InvalidateCache();

  msgbox::SetTestMode(true);
  msgbox::ClearShownBoxes();
  msgbox::SetScriptedAnswers({});
  // No run report and the debug log off, as the player keeps it: lines are
  // still formatted, but a damaged file's thousands of error lines are not
  // each written by reopening a file, which would make the fuzzer's time
  // limit a measure of the disk.
  ReportClose();
  DebugLogInit(0, "EC_Game.txt");
  if (g_hMainWindow == 0) g_hMainWindow = CreateWindowHandle(nullptr);
  WindowContext().queue.clear();

  nFileVersion = 0;
  bStripCR = 0;
}

void WriteGameFile(const std::string& relative, std::string_view bytes) {
  const fs::path path = fs::path(GameDir()) / relative;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  host::InvalidateCache();
}

void WriteGameFile(const std::string& relative, const uint8_t* data, size_t size) {
  WriteGameFile(relative, std::string_view(reinterpret_cast<const char*>(data), size));
}

std::string ReadGameFile(const std::string& relative) {
  std::ifstream in(fs::path(GameDir()) / relative, std::ios::binary);
  if (!in) return std::string();
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ReadProgramFile(const std::string& path) {
  std::string host;
  if (!host::ResolveExisting(path, host)) return std::string();
  std::ifstream in(host, std::ios::binary);
  if (!in) return std::string();
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string_view> SplitParts(const uint8_t* data, size_t size, size_t maxParts) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  size_t from = 0;
  while (parts.size() + 1 < maxParts) {
    const size_t at = all.find(kPartSeparator, from);
    if (at == std::string_view::npos) break;
    parts.push_back(all.substr(from, at - from));
    from = at + kPartSeparator.size();
  }
  parts.push_back(all.substr(from));
  return parts;
}

std::string JoinParts(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) out += kPartSeparator;
    out += parts[i];
  }
  return out;
}

uint64_t GameFolderDigest() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(GameDir(), ec))
    if (e.is_regular_file(ec)) names.push_back(fs::relative(e.path(), GameDir(), ec).string());
  std::sort(names.begin(), names.end());
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto mix = [&h](std::string_view bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xFF) * 1099511628211ull;
  };
  for (const std::string& name : names) {
    mix(name);
    mix(ReadGameFile(name));
  }
  return h;
}

}  // namespace fuzz
