#include "platform/host_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp932_literal.h"
#include "platform/host_write.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameRootScope;
using testing_support::TempDir;

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The game folder is "game" inside a temporary folder, so that there is
// something above it to refuse.
class HostFilesTest : public ::testing::Test {
 protected:
  HostFilesTest() : root_(tmp_ / "game") {
    tmp_.MakeDir("game");
    scope_ = std::make_unique<GameRootScope>(root_);
  }

  // Creates a file (host spelling, '/' separated, below the game folder).
  void Put(const std::string& rel, const std::string& bytes = "x") {
    fs::create_directories(fs::path(root_ + "/" + rel).parent_path());
    tmp_.WriteFile("game/" + rel, bytes);
  }

  // Moves every folder's time stamp an hour back: a listing read from a
  // folder changed just now is read again at its next use.
  void Age() {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& e : fs::recursive_directory_iterator(root_)) {
      if (e.is_directory()) fs::last_write_time(e.path(), old);
    }
    fs::last_write_time(root_, old);
  }

  std::string Resolve(const std::string& path) {
    std::string host;
    return host::ResolveExisting(path, host) ? host : "(none)";
  }

  TempDir tmp_;
  std::string root_;
  std::unique_ptr<GameRootScope> scope_;
};

TEST_F(HostFilesTest, FindsNamesWithoutRegardToCaseOrStorage) {
  const std::pair<std::string, std::string> cases[] = {
      {"data/stg4/a.stg4_809", "DATA\\Stg4\\A.STG4_809"},
      {U8(u8"ＡＢＣ.txt"), "ａｂｃ.TXT"_sj},
      {U8(u8"ステージ.dat"), "ステージ.DAT"_sj},
      {"生データ.bin"_sj, "生データ.Bin"_sj},  // raw CP932 bytes on disk
      {U8(u8"表示ソ能/ソ.txt"), "表示ソ能\\ソ.txt"_sj},
      {"bmp/title.bmp", "bmp\\..\\BMP\\.\\\\Title.bmp"},
      {"x/y", "X/Y/"},
  };
  for (const auto& [disk, program] : cases) Put(disk);
  for (const auto& [disk, program] : cases) {
    EXPECT_EQ(Resolve(program), root_ + "/" + disk) << disk;
  }
}

TEST_F(HostFilesTest, AnOpenFileTellsItsSize) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"empty.dat", ""}, {"one.dat", "x"}, {"big.dat", std::string(70000, 'b')}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.name, c.bytes);
    std::FILE* f = host::OpenFile(c.name, "rb");
    ASSERT_NE(f, nullptr);
    uint64_t bytes = 1;
    EXPECT_TRUE(host::OpenFileSize(f, bytes));
    EXPECT_EQ(bytes, c.bytes.size());
    std::fclose(f);
  }
  uint64_t bytes = 0;
  EXPECT_FALSE(host::OpenFileSize(nullptr, bytes));
}

TEST_F(HostFilesTest, RefusesWhatIsNotThere) {
  Put("data/a.txt");
  Put(U8(u8"ア.txt"));
  tmp_.WriteFile("outside.txt", "x");
  const std::string cases[] = {
      "..\\outside.txt",
      "data\\..\\..\\outside.txt",
      "ャ.txt"_sj,  // trail byte 0x61 must not fold onto ア's 0x41
      "missing.txt",
      "data\\a.txt\\b",
      "nofolder\\a.txt",
  };
  for (const std::string& path : cases) {
    EXPECT_EQ(Resolve(path), "(none)") << path;
    EXPECT_FALSE(host::OpenFile(path, "rb")) << path;
  }
  std::string host;
  EXPECT_FALSE(host::ResolveForCreate("..\\new.txt", host));
  EXPECT_FALSE(host::ResolveForCreate("nofolder\\new.txt", host));
}

TEST_F(HostFilesTest, PrefersExactSpellingThenFirstInByteOrder) {
  Put("Readme.txt");
  Put("README.TXT");
  EXPECT_EQ(Resolve("Readme.txt"), root_ + "/Readme.txt");
  EXPECT_EQ(Resolve("README.TXT"), root_ + "/README.TXT");
  EXPECT_EQ(Resolve("readme.txt"), root_ + "/README.TXT");
}

TEST_F(HostFilesTest, AbsoluteProgramPaths) {
  Put("data/a.txt");
  std::string rootPath;
  ASSERT_TRUE(host::GameRootProgramPath(rootPath));
  ASSERT_EQ(rootPath.front(), '\\');
  EXPECT_EQ(rootPath.find('/'), std::string::npos);
  EXPECT_EQ(Resolve(rootPath + "\\DATA\\A.TXT"), root_ + "/data/a.txt");
  EXPECT_EQ(Resolve(rootPath + "\\..\\game\\data\\a.txt"), root_ + "/data/a.txt");
}

TEST_F(HostFilesTest, WritesThroughTheServiceInvalidateTheCache) {
  Put("sub/keep.txt");
  Age();
  const auto stamp = fs::last_write_time(root_);
  const auto subStamp = fs::last_write_time(root_ + "/sub");
  // Put the folders' time stamps back after each write, so that only the
  // service's own invalidation can show the change.
  auto restore = [&] {
    fs::last_write_time(root_, stamp);
    fs::last_write_time(root_ + "/sub", subStamp);
  };
  ASSERT_FALSE(host::Exists("new.txt"));

  std::FILE* f = host::OpenFile("NEW.TXT", "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  restore();
  EXPECT_TRUE(host::IsFile("new.txt"));

  ASSERT_TRUE(host::Rename("New.Txt", "SUB\\Moved.txt"));
  restore();
  EXPECT_FALSE(host::Exists("new.txt"));
  EXPECT_TRUE(host::Exists("sub\\moved.TXT"));

  ASSERT_TRUE(host::DeleteFile("sub\\MOVED.txt"));
  restore();
  EXPECT_FALSE(host::Exists("sub\\moved.txt"));

  ASSERT_TRUE(host::CreateDirectory("Dir"));
  restore();
  EXPECT_TRUE(host::IsDirectory("DIR"));
  EXPECT_FALSE(host::CreateDirectory("dir"));
  ASSERT_TRUE(host::RemoveDirectory("dIR"));
  restore();
  EXPECT_FALSE(host::Exists("dir"));
}

TEST_F(HostFilesTest, ChangesMadeBehindTheServiceAreSeen) {
  Put("data/a.txt");
  Age();
  EXPECT_FALSE(host::Exists("data\\b.txt"));
  Put("data/b.txt");
  EXPECT_TRUE(host::Exists("data\\B.TXT"));

  // A folder on the way replaced by another spelling.
  fs::rename(root_ + "/data", root_ + "/old");
  Put("DATA/c.txt");
  EXPECT_EQ(Resolve("data\\c.txt"), root_ + "/DATA/c.txt");
  EXPECT_FALSE(host::Exists("data\\a.txt"));
}

TEST_F(HostFilesTest, RepeatedLookupsDoNotScanAgain) {
  Put("data/stg4/a.stg4_809");
  Age();
  ASSERT_TRUE(host::Exists("DATA\\STG4\\A.STG4_809"));
  const uint64_t scans = host::GetStats().directoryScans;
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(host::Exists("data\\Stg4\\a.STG4_809"));
    ASSERT_FALSE(host::Exists("data\\Stg4\\missing"));
  }
  EXPECT_EQ(host::GetStats().directoryScans, scans);
  host::InvalidateCache();
  ASSERT_TRUE(host::Exists("DATA\\STG4\\A.STG4_809"));
  EXPECT_EQ(host::GetStats().directoryScans, scans + 3);
}

TEST_F(HostFilesTest, NewNamesAreSpelledInUtf8) {
  Put(U8(u8"セーブ.dat"));
  std::string host;
  ASSERT_TRUE(host::ResolveForCreate("セーブ.DAT"_sj, host));
  EXPECT_EQ(host, root_ + "/" + U8(u8"セーブ.dat"));
  ASSERT_TRUE(host::ResolveForCreate("記録\\..\\新規.txt"_sj, host));
  EXPECT_EQ(host, root_ + "/" + U8(u8"新規.txt"));

  std::FILE* f = host::OpenFile("新規.txt"_sj, "wt");
  ASSERT_NE(f, nullptr);
  std::fputs("a\n", f);  // text mode writes no CR
  std::fclose(f);
  EXPECT_EQ(tmp_.ReadFile("game/" + U8(u8"新規.txt")), "a\n");

  ASSERT_TRUE(host::CreateDirectory("フォルダ"_sj));
  EXPECT_TRUE(fs::is_directory(root_ + "/" + U8(u8"フォルダ")));
}

TEST_F(HostFilesTest, RenameToAnotherCaseTakesTheNewSpelling) {
  Put("a.txt");
  ASSERT_TRUE(host::Rename("a.txt", "A.TXT"));
  EXPECT_TRUE(fs::exists(root_ + "/A.TXT"));
  EXPECT_FALSE(fs::exists(root_ + "/a.txt"));
}

TEST_F(HostFilesTest, ListDirectoryGivesSortedCp932Names) {
  Put("b.txt");
  Put(U8(u8"ステージ/x"));
  Put("表.txt"_sj);  // raw CP932
  Put("A/x");
  std::vector<host::DirEntry> entries;
  ASSERT_TRUE(host::ListDirectory("", entries));
  std::vector<std::pair<std::string, bool>> got;
  for (const auto& e : entries) got.emplace_back(e.name, e.isDirectory);
  const std::vector<std::pair<std::string, bool>> want = {
      {"A", true}, {"b.txt", false}, {"ステージ"_sj, true}, {"表.txt"_sj, false}};
  EXPECT_EQ(got, want);
  EXPECT_FALSE(host::ListDirectory("b.txt", entries));
  EXPECT_FALSE(host::ListDirectory("missing", entries));
}

TEST_F(HostFilesTest, OpenFileRefusesFoldersAndMissingFiles) {
  Put("d/x");
  EXPECT_EQ(host::OpenFile("D", "rb"), nullptr);
  EXPECT_EQ(host::OpenFile("", "rb"), nullptr);
  EXPECT_EQ(host::OpenFile("d\\y", "rb"), nullptr);
  EXPECT_EQ(host::OpenFile("d\\y", "r+b"), nullptr);
  std::FILE* f = host::OpenFile("D\\X", "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::fgetc(f), 'x');
  std::fclose(f);
}

// Ends the test program, failing, should the test it guards not finish in
// time: a call that waits for ever fails rather than hangs.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit)
      : thread_([this, limit] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
            std::fprintf(stderr, "a call did not return within %d s\n",
                         static_cast<int>(limit.count()));
            std::_Exit(1);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

TEST_F(HostFilesTest, OnlyRegularFilesOpenAndNothingWaits) {
  Put("d/x");
  ASSERT_EQ(mkfifo((root_ + "/pipe.dat").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((root_ + "/held.dat").c_str(), 0644), 0);
  // A pipe that has a writer, so that only the kind of file refuses it.
  const int held = open((root_ + "/held.dat").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(held, 0);
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string sockPath = root_ + "/sock.dat";
  ASSERT_LT(sockPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, sockPath.c_str(), sockPath.size());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  std::string device;
  ASSERT_TRUE(host::TrustHostPath("/dev/null", device));

  {
    const Watchdog watchdog(std::chrono::seconds(20));
    for (const std::string path : {"pipe.dat", "held.dat", "sock.dat", "d", device.c_str()}) {
      SCOPED_TRACE(path);
      EXPECT_TRUE(host::Exists(path));
      EXPECT_FALSE(host::IsFile(path));
      for (const char* mode : {"rb", "r+b", "wb", "ab"}) {
        std::FILE* f = host::OpenFile(path, mode);
        EXPECT_EQ(f, nullptr) << mode;
        if (f != nullptr) std::fclose(f);
      }
    }
  }
  struct stat st {};
  ASSERT_EQ(stat((root_ + "/pipe.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  close(held);
  close(sock);
  host::ForgetTrustedPaths();
}

// A pipe is refused without being opened: nothing that watches it sees an
// open, for any mode.
TEST_F(HostFilesTest, PipesAreNotOpenedToBeRefused) {
  ASSERT_EQ(mkfifo((root_ + "/pipe.dat").c_str(), 0644), 0);
  // A writer holds it, so that an open would not fail by itself.
  const int held = open((root_ + "/pipe.dat").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(held, 0);
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, (root_ + "/pipe.dat").c_str(), IN_OPEN), 0);
  for (const char* mode : {"rb", "r+b", "wb", "ab"}) {
    std::FILE* f = host::OpenFile("pipe.dat", mode);
    EXPECT_EQ(f, nullptr) << mode;
    if (f != nullptr) std::fclose(f);
  }
  alignas(inotify_event) char events[4096];
  EXPECT_LT(read(watch, events, sizeof events), 1) << "the pipe was opened";
  close(watch);
  close(held);
}

// A file written where a link stands (as an archive unpacked over a game
// can leave one at the run report) never goes through the link, wherever
// it leads: a write that makes the file replaces the link with a file of
// its own, an update ("r+") is refused, and what the link led to stays as
// it was.
bool WritesThrough(const std::string& path, const char* mode) {
  std::FILE* f = host::OpenFile(path, mode);
  if (f == nullptr) return false;
  const bool ok = std::fputs("new", f) >= 0;
  return std::fclose(f) == 0 && ok;
}

TEST_F(HostFilesTest, AWriteReplacesALinkAndLeavesWhatItLeadsTo) {
  const std::string place = root_ + "/Report.txt";
  const std::string outside = tmp_ / "outside.txt";
  const struct {
    const char* kind;
    std::string target;  // where a symbolic link leads; empty: a hard link to the slot
  } links[] = {
      {"a file inside", "data/slot.dat"},
      {"a file inside, absolute", root_ + "/data/slot.dat"},
      {"a file outside", outside},
      {"a folder", "data"},
      {"nothing", "data/none.dat"},
      {"itself", "Report.txt"},
      {"a hard link", ""},
  };
  const struct {
    const char* name;
    bool (*write)(const std::string&);
    bool replaces;  // false: refused
  } writers[] = {
      {"wb", [](const std::string& p) { return WritesThrough(p, "wb"); }, true},
      {"ab", [](const std::string& p) { return WritesThrough(p, "ab"); }, true},
      {"w+t", [](const std::string& p) { return WritesThrough(p, "w+t"); }, true},
      {"r+b", [](const std::string& p) { return WritesThrough(p, "r+b"); }, false},
      {"durable", [](const std::string& p) { return host::WriteFileDurably(p, "new", 3); }, true},
  };
  for (const auto& link : links) {
    for (const auto& writer : writers) {
      SCOPED_TRACE(testing::Message() << link.kind << ", " << writer.name);
      for (const auto& e : fs::directory_iterator(root_)) fs::remove_all(e.path());
      Put("data/slot.dat", "slot");
      tmp_.WriteFile("outside.txt", "outside");
      if (link.target.empty()) {
        fs::create_hard_link(root_ + "/data/slot.dat", place);
      } else {
        fs::create_symlink(link.target, place);
      }
      host::InvalidateCache();  // the link made behind the service's back
      EXPECT_EQ(writer.write("REPORT.TXT"), writer.replaces);
      EXPECT_EQ(tmp_.ReadFile("game/data/slot.dat"), "slot");
      EXPECT_EQ(tmp_.ReadFile("outside.txt"), "outside");
      EXPECT_FALSE(fs::exists(root_ + "/data/none.dat"));
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(root_ + "/data")));
      struct stat st {};
      ASSERT_EQ(lstat(place.c_str(), &st), 0);
      if (writer.replaces) {
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_nlink, 1u);
        EXPECT_EQ(tmp_.ReadFile("game/Report.txt"), "new");
        EXPECT_FALSE(host::IsSymbolicLink("report.txt"));
        EXPECT_TRUE(host::IsFile("report.txt"));
      } else {
        EXPECT_EQ(S_ISLNK(st.st_mode), !link.target.empty());
      }
    }
  }
}

TEST_F(HostFilesTest, DiskFreeBytes) {
  uint64_t bytes = 0;
  EXPECT_TRUE(host::DiskFreeBytes("", bytes));
  EXPECT_GT(bytes, 0u);
  EXPECT_FALSE(host::DiskFreeBytes("missing", bytes));
}

}  // namespace
