// Paths from data files stay inside the game folder: every public entry of
// the host file service, given hostile names, reads, makes and changes
// nothing outside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host_files.h"
#include "platform/host_write.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameRootScope;
using testing_support::TempDir;

std::vector<std::string> gReports;

void Collect(const std::string& path, const char* why) { gReports.push_back(path + " : " + why); }

std::string ToProgram(std::string hostPath) {
  for (char& c : hostPath) {
    if (c == '/') c = '\\';
  }
  return hostPath;
}

// Everything below a folder but `skip`, as lstat sees it, with the bytes
// of files and the targets of links.
std::map<std::string, std::string> Snapshot(const std::string& top, const std::string& skip) {
  std::map<std::string, std::string> out;
  for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string path = it->path().string();
    if (path == skip) {
      it.disable_recursion_pending();
      continue;
    }
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) continue;
    std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
                       std::to_string(st.st_mtim.tv_nsec) + " ";
    if (S_ISLNK(st.st_mode)) {
      what += fs::read_symlink(path).string();
    } else if (S_ISREG(st.st_mode)) {
      std::FILE* f = std::fopen(path.c_str(), "rb");
      char buf[256];
      size_t n = 0;
      while (f != nullptr && (n = std::fread(buf, 1, sizeof buf, f)) > 0) what.append(buf, n);
      if (f != nullptr) std::fclose(f);
    }
    out[path] = what;
  }
  return out;
}

class HostConfineTest : public ::testing::Test {
 protected:
  HostConfineTest() : game_(tmp_ / "game") {
    tmp_.MakeDir("game/data");
    tmp_.MakeDir("outside/dir");
    tmp_.WriteFile("outside/secret.txt", "secret");
    tmp_.WriteFile("outside/dir/inner.txt", "inner");
    tmp_.WriteFile("outside/.~wr0.1.tmp", "not the game's");  // stale, were it inside
    scope_ = std::make_unique<GameRootScope>(game_);
    gReports.clear();
    host::SetRefusalReporter(&Collect);
  }
  ~HostConfineTest() override {
    host::SetRefusalReporter(nullptr);
    host::ForgetTrustedPaths();
  }

  // The game's own files, links among them, made afresh before each call.
  void MakeGame() {
    for (const auto& e : fs::directory_iterator(game_)) fs::remove_all(e.path());
    tmp_.MakeDir("game/data");
    tmp_.WriteFile("game/data/keep.txt", "keep");
    const std::string outside = tmp_ / "outside";
    fs::create_symlink(outside, game_ + "/out");
    fs::create_symlink("../outside", game_ + "/rel");
    fs::create_symlink(outside + "/secret.txt", game_ + "/secret");
    fs::create_symlink(outside + "/new.txt", game_ + "/dangling");
    fs::create_symlink(outside + "/dir", game_ + "/data/deep");
    fs::create_symlink(game_ + "/data", game_ + "/in");
  }

  TempDir tmp_;
  std::string game_;
  std::unique_ptr<GameRootScope> scope_;
};

// Names a data file could hold.  For names through links outside, deleting
// or replacing the link itself (inside the game folder) is allowed: writing
// a file there replaces the link.
struct Hostile {
  std::string path;
  bool link;  // names a link (or passes through one) that leads outside
};

std::vector<Hostile> HostileNames(const std::string& tmp, const std::string& game) {
  const std::string abs = ToProgram(tmp);
  return {
      {"..\\outside\\secret.txt", false},
      {"data\\..\\..\\outside\\secret.txt", false},
      {"..", false},
      {abs + "\\outside\\secret.txt", false},
      {abs + "\\outside\\new.txt", false},
      {abs + "\\outside", false},
      {tmp + "/outside/secret.txt", false},
      {ToProgram(game) + "\\..\\outside\\secret.txt", false},
      {"\\", false},
      {"/", false},
      {"C:\\outside\\secret.txt", false},
      {"c:secret.txt", false},
      {"\\\\host\\share\\secret.txt", false},
      {"//host/share/secret.txt", false},
      {"\\/host\\share", false},
      {"data\\a\x01.txt", false},
      {"new\n.txt", false},
      {"\x1b", false},
      {"data\\keep.txt\r", false},
      {"out\\secret.txt", true},
      {"out\\new.txt", true},
      {"out\\dir\\inner.txt", true},
      {"OUT\\DIR", true},
      {"out", true},
      {"rel\\secret.txt", true},
      {"secret", true},
      {"dangling", true},
      {"data\\deep\\inner.txt", true},
      {"data\\deep", true},
      {"in\\deep\\inner.txt", true},
  };
}

// One public entry: what it does with a hostile path, and whether it may
// succeed on a link (acting on the link itself).
struct Entry {
  const char* name;
  std::function<bool(const std::string&)> call;  // true: the call succeeded
  bool mayActOnLink;
};

bool Opens(const std::string& path, const char* mode) {
  std::FILE* f = host::OpenFile(path, mode);
  if (f == nullptr) return false;
  std::fputs("evil", f);
  std::fclose(f);
  return true;
}

std::vector<Entry> Entries() {
  return {
      {"OpenFile rb", [](const std::string& p) { return Opens(p, "rb"); }, false},
      {"OpenFile r+b", [](const std::string& p) { return Opens(p, "r+b"); }, false},
      {"OpenFile wb", [](const std::string& p) { return Opens(p, "wb"); }, true},
      {"OpenFile ab", [](const std::string& p) { return Opens(p, "ab"); }, true},
      {"OpenFile w+t", [](const std::string& p) { return Opens(p, "w+t"); }, true},
      {"Exists", [](const std::string& p) { return host::Exists(p); }, false},
      {"IsDirectory", [](const std::string& p) { return host::IsDirectory(p); }, false},
      {"IsFile", [](const std::string& p) { return host::IsFile(p); }, false},
      {"CreateDirectory", [](const std::string& p) { return host::CreateDirectory(p); }, false},
      {"DeleteFile", [](const std::string& p) { return host::DeleteFile(p); }, true},
      {"RemoveDirectory", [](const std::string& p) { return host::RemoveDirectory(p); }, false},
      {"Rename from", [](const std::string& p) { return host::Rename(p, "data\\moved"); }, true},
      {"Rename to", [](const std::string& p) { return host::Rename("data\\keep.txt", p); }, true},
      {"ListDirectory",
       [](const std::string& p) {
         std::vector<host::DirEntry> entries;
         return host::ListDirectory(p, entries);
       },
       false},
      {"ResolveExisting",
       [](const std::string& p) {
         std::string h;
         return host::ResolveExisting(p, h);
       },
       false},
      {"ResolveForCreate",
       [](const std::string& p) {
         std::string h;
         return host::ResolveForCreate(p, h);
       },
       false},
      {"DiskFreeBytes",
       [](const std::string& p) {
         uint64_t bytes = 0;
         return host::DiskFreeBytes(p, bytes);
       },
       false},
      {"SyncFolder", [](const std::string& p) { return host::SyncFolder(p); }, false},
      {"WriteFileDurably",
       [](const std::string& p) { return host::WriteFileDurably(p, std::string("evil")); }, true},
      {"DurableWriter",
       [](const std::string& p) {
         host::DurableWriter w;
         return w.Open(p) && w.Write("evil", 4) && w.Commit();
       },
       true},
      {"RemoveStaleTemporaries",
       [](const std::string& p) { return host::RemoveStaleTemporaries(p) > 0; }, false},
      {"IsSymbolicLink", [](const std::string& p) { return host::IsSymbolicLink(p); }, true},
  };
}

TEST_F(HostConfineTest, HostileNamesReachNothingOutside) {
  const std::string outside = tmp_ / "outside";
  const std::map<std::string, std::string> before = Snapshot(tmp_.path(), game_);
  for (const Hostile& h : HostileNames(tmp_.path(), game_)) {
    gReports.clear();
    for (const Entry& e : Entries()) {
      SCOPED_TRACE(testing::Message() << e.name << " " << testing::PrintToString(h.path));
      MakeGame();
      const bool succeeded = e.call(h.path);
      if (!(h.link && e.mayActOnLink)) {
        EXPECT_FALSE(succeeded);
      }
      EXPECT_EQ(Snapshot(tmp_.path(), game_), before);
    }
    // The refusal is reported (once), control bytes shown as '?'.
    SCOPED_TRACE(testing::PrintToString(h.path));
    ASSERT_EQ(gReports.size(), 1u);
    EXPECT_EQ(gReports[0].find_first_of("\x01\n\r\x1b"), std::string::npos);
  }
}

TEST_F(HostConfineTest, RefusalsSayWhy) {
  const std::pair<std::string, std::string> cases[] = {
      {"..\\x", "..\\x : outside the game folder"},
      {"\\etc\\passwd", "\\etc\\passwd : outside the game folder"},
      {"C:\\x", "C:\\x : a drive name"},
      {"\\\\server\\x", "\\\\server\\x : a network name"},
      {"a\tb", "a?b : a control character"},
      {"out\\secret.txt", "out\\secret.txt : a link leading outside the game folder"},
      {"self", "self : a link loop"},
      {"ping\\x", "ping\\x : a link loop"},
      {"data\\here", "data\\here : a link loop"},
      {"data\\up\\data\\keep.txt", "data\\up\\data\\keep.txt : a link loop"},
  };
  MakeGame();
  // Links that never end, and links back to a folder above them.
  fs::create_symlink("self", game_ + "/self");
  fs::create_symlink("pong", game_ + "/ping");
  fs::create_symlink("ping", game_ + "/pong");
  fs::create_symlink(".", game_ + "/data/here");
  fs::create_symlink("..", game_ + "/data/up");
  for (const auto& [path, line] : cases) {
    gReports.clear();
    EXPECT_FALSE(host::Exists(path));
    EXPECT_EQ(gReports, std::vector<std::string>{line}) << path;
    // The same reason, asked for, and reported no second time.
    const char* why = host::WhyRefused(path);
    ASSERT_NE(why, nullptr) << path;
    EXPECT_EQ(line.substr(line.size() - std::strlen(why)), why) << path;
    EXPECT_EQ(gReports.size(), 1u) << path;
  }
  // Missing files inside are no refusal, nor are what is there.
  gReports.clear();
  EXPECT_FALSE(host::Exists("data\\missing.txt"));
  EXPECT_FALSE(host::Exists("nofolder\\missing.txt"));
  for (const char* path : {"data\\missing.txt", "nofolder\\missing.txt", "data", "data\\keep.txt"})
    EXPECT_EQ(host::WhyRefused(path), nullptr) << path;
  EXPECT_TRUE(gReports.empty());
}

TEST_F(HostConfineTest, ReportsAreBounded) {
  for (int i = 0; i < 300; ++i) host::Exists("..\\x" + std::to_string(i % 150));
  ASSERT_EQ(gReports.size(), 101u);
  EXPECT_EQ(gReports.back(), "... : more refused paths are not reported");
}

// Links that stay inside the game folder work as the folders and files
// they lead to (files are read through them; a file written in a link's
// place replaces the link, host_files_test.cpp); deleting a link leading
// outside removes only the link.
TEST_F(HostConfineTest, LinksInsideWork) {
  MakeGame();
  EXPECT_TRUE(host::IsFile("IN\\KEEP.TXT"));
  ASSERT_TRUE(host::WriteFileDurably("in\\new.txt", std::string("n")));
  EXPECT_EQ(tmp_.ReadFile("game/data/new.txt"), "n");
  fs::create_symlink(game_ + "/data/keep.txt", game_ + "/keep");
  std::FILE* f = host::OpenFile("keep", "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::fgetc(f), 'k');
  std::fclose(f);
  ASSERT_TRUE(host::DeleteFile("secret"));
  EXPECT_FALSE(fs::is_symlink(game_ + "/secret"));
  EXPECT_EQ(tmp_.ReadFile("outside/secret.txt"), "secret");
  EXPECT_TRUE(gReports.empty());
}

// Paths from the command line and the program's own folders: trusted
// wherever they lie, with everything below them; their neighbours are not.
TEST_F(HostConfineTest, TrustedHostPaths) {
  std::string file;
  ASSERT_TRUE(host::TrustHostPath(tmp_ / "outside/secret.txt", file));
  EXPECT_EQ(file, ToProgram(tmp_ / "outside/secret.txt"));
  EXPECT_TRUE(host::IsFile(file));
  ASSERT_TRUE(host::WriteFileDurably(file, std::string("changed")));
  EXPECT_EQ(tmp_.ReadFile("outside/secret.txt"), "changed");
  EXPECT_FALSE(host::IsFile(ToProgram(tmp_ / "outside/dir/inner.txt")));
  // Made relative to the game folder, as the stage loader does.
  EXPECT_TRUE(host::IsFile("..\\OUTSIDE\\secret.txt"));
  EXPECT_TRUE(host::IsFile("data\\..\\..\\outside\\secret.txt"));
  EXPECT_FALSE(host::IsFile("..\\outside\\dir\\inner.txt"));

  std::string folder;
  ASSERT_TRUE(host::TrustHostPath(tmp_ / "outside/./dir/", folder));
  EXPECT_TRUE(host::IsFile(folder + "\\INNER.TXT"));
  std::vector<host::DirEntry> entries;
  EXPECT_TRUE(host::ListDirectory(folder, entries));
  EXPECT_FALSE(host::IsFile(folder + "\\..\\.~wr0.1.tmp"));

  // Relative host paths start at the working directory (the game folder).
  std::string relative;
  ASSERT_TRUE(host::TrustHostPath("../outside/.~wr0.1.tmp", relative));
  EXPECT_EQ(relative, ToProgram(tmp_ / "outside/.~wr0.1.tmp"));
  EXPECT_TRUE(host::IsFile(relative));
  host::ForgetTrustedPaths();
  EXPECT_FALSE(host::IsFile(relative));
}

}  // namespace
