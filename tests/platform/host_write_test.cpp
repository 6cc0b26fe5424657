#include "platform/host_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host_faults.h"
#include "platform/host_files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameRootScope;
using testing_support::TempDir;

class HostWriteTest : public ::testing::Test {
 protected:
  HostWriteTest() : scope_(tmp_.path()) { tmp_.MakeDir("dir"); }
  ~HostWriteTest() override { host::ClearFaults(); }

  // Names in the folder that only a writer's temporaries would have.
  std::vector<std::string> Temporaries(const std::string& folder = "dir") {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(tmp_ / folder)) {
      const std::string name = e.path().filename().string();
      if (name.rfind(".~wr", 0) == 0) found.push_back(name);
    }
    return found;
  }

  TempDir tmp_;
  GameRootScope scope_;
};

TEST_F(HostWriteTest, ReplacesOrCreatesTheWholeFile) {
  ASSERT_TRUE(host::WriteFileDurably("DIR\\New.dat", std::string("first")));
  EXPECT_EQ(tmp_.ReadFile("dir/New.dat"), "first");
  tmp_.WriteFile("dir/Old.DAT", "a much longer old content");
  ASSERT_EQ(chmod((tmp_ / "dir/Old.DAT").c_str(), 0640), 0);
  ASSERT_TRUE(host::WriteFileDurably("dir\\old.dat", std::string("new")));
  EXPECT_EQ(tmp_.ReadFile("dir/Old.DAT"), "new");  // the name on disk keeps its spelling
  struct stat st;
  ASSERT_EQ(stat((tmp_ / "dir/Old.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  ASSERT_TRUE(host::WriteFileDurably("dir\\empty.dat", nullptr, 0));
  EXPECT_EQ(tmp_.ReadFile("dir/empty.dat"), "");
  EXPECT_TRUE(host::IsFile("dir\\EMPTY.DAT"));  // the cache saw the new name
  EXPECT_TRUE(Temporaries().empty());
}

// Bytes the file already holds leave it as it is (not even synced); other
// bytes of the same length replace it.
TEST_F(HostWriteTest, AFileThatAlreadyHoldsTheBytesStaysAsItIs) {
  const fs::file_time_type long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const char* bytes : {"the same", "the news"}) {
    SCOPED_TRACE(bytes);
    tmp_.WriteFile("dir/w.dat", "the same");
    fs::last_write_time(tmp_ / "dir/w.dat", long_ago);
    host::ClearFaults();
    ASSERT_TRUE(host::WriteFileDurably("dir\\w.dat", std::string(bytes)));
    EXPECT_EQ(tmp_.ReadFile("dir/w.dat"), bytes);
    const bool same = std::string(bytes) == "the same";
    EXPECT_EQ(fs::last_write_time(tmp_ / "dir/w.dat") == long_ago, same);
    EXPECT_EQ(host::FaultCallCount(host::FaultOp::kSync), same ? 0u : 2u);
    EXPECT_TRUE(Temporaries().empty());
  }
}

TEST_F(HostWriteTest, RefusesFoldersAndMissingFolders) {
  tmp_.MakeDir("dir/sub");
  int error = 0;
  EXPECT_FALSE(host::WriteFileDurably("dir\\sub", std::string("x"), &error));
  EXPECT_EQ(error, EISDIR);
  EXPECT_FALSE(host::WriteFileDurably("nowhere\\x.dat", std::string("x"), &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(host::WriteFileDurably("", std::string("x")));
  EXPECT_TRUE(fs::is_directory(tmp_ / "dir/sub"));
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(HostWriteTest, AWriterNeverCommittedLeavesTheOldFile) {
  tmp_.WriteFile("dir/a.dat", "old");
  {
    host::DurableWriter w;
    ASSERT_TRUE(w.Open("dir\\a.dat"));
    ASSERT_TRUE(w.Write("new", 3));
    EXPECT_EQ(Temporaries().size(), 1u);
  }
  EXPECT_EQ(tmp_.ReadFile("dir/a.dat"), "old");
  EXPECT_TRUE(Temporaries().empty());
}

// Every step that can fail, failed in turn with each error: the old file
// (or its absence) stays, no temporary is left, the error reaches the
// caller; once no step fails, the new file is in place.
TEST_F(HostWriteTest, AFailureAtAnyStepKeepsTheOldFile) {
  const host::FaultOp ops[] = {host::FaultOp::kOpen, host::FaultOp::kWrite, host::FaultOp::kSync,
                               host::FaultOp::kRename};
  const int errors[] = {ENOSPC, EIO, EACCES, EROFS};
  const std::string big(200000, 'n');  // compared as a whole: too long to print
  for (bool hadOld : {true, false}) {
    for (host::FaultOp op : ops) {
      for (int error : errors) {
        SCOPED_TRACE(testing::Message()
                     << "old " << hadOld << " op " << static_cast<int>(op) << " errno " << error);
        fs::remove(tmp_ / "dir/f.dat");
        if (hadOld) tmp_.WriteFile("dir/f.dat", "the old bytes");
        uint32_t k = 1;
        for (; k < 20; ++k) {
          host::ClearFaults();
          host::FailNthCall(op, k, error);
          int got = 0;
          const bool ok = host::WriteFileDurably("dir\\f.dat", big, &got);
          EXPECT_TRUE(Temporaries().empty());
          if (!host::FaultFired(op)) {
            EXPECT_TRUE(ok);
            break;
          }
          EXPECT_FALSE(ok);
          EXPECT_EQ(got, error);
          if (hadOld) {
            EXPECT_EQ(tmp_.ReadFile("dir/f.dat"), "the old bytes");
          } else {
            EXPECT_FALSE(fs::exists(tmp_ / "dir/f.dat"));
            EXPECT_FALSE(host::Exists("dir\\f.dat"));
          }
        }
        host::ClearFaults();
        EXPECT_GT(k, 1u);  // every operation is used by the writer
        EXPECT_TRUE(tmp_.ReadFile("dir/f.dat") == big);
      }
    }
  }
}

TEST_F(HostWriteTest, FaultsReachEveryOperationOfTheService) {
  tmp_.WriteFile("dir/a.txt", "x");
  host::FailNthCall(host::FaultOp::kOpen, 2, EACCES);
  std::FILE* f = host::OpenFile("dir\\a.txt", "rb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  errno = 0;
  EXPECT_EQ(host::OpenFile("dir\\a.txt", "rb"), nullptr);
  EXPECT_EQ(errno, EACCES);
  host::FailNthCall(host::FaultOp::kMkdir, 1, EROFS);
  EXPECT_FALSE(host::CreateDirectory("made"));
  EXPECT_EQ(errno, EROFS);
  EXPECT_TRUE(host::CreateDirectory("made"));
  host::FailNthCall(host::FaultOp::kRename, 1, EIO);
  EXPECT_FALSE(host::Rename("dir\\a.txt", "dir\\b.txt"));
  EXPECT_TRUE(host::Exists("dir\\a.txt"));
  host::FailNthCall(host::FaultOp::kSync, 1, EIO);
  EXPECT_FALSE(host::SyncFolder("dir"));
  EXPECT_TRUE(host::SyncFolder("dir"));
  EXPECT_EQ(host::FaultCallCount(host::FaultOp::kSync), 2u);
}

TEST_F(HostWriteTest, TemporaryNames) {
  const std::pair<const char*, bool> cases[] = {
      {".~wr123.0.tmp", true},   {".~wr1.4294967295.old", true},
      {".~wr123.0.tmp2", false}, {".~wr.0.tmp", false},
      {".~wr123..tmp", false},   {"~wr123.0.tmp", false},
      {".~WR123.0.tmp", false},  {".~wr12a.0.tmp", false},
      {"a.tmp", false},          {".~wr99999999999.1.tmp", false},
  };
  for (const auto& [name, is] : cases) EXPECT_EQ(host::IsTemporaryName(name), is) << name;
}

// Temporaries of a process that ended go; those of a running process, and
// this process's own writes still open, stay; nothing else is touched.
TEST_F(HostWriteTest, StaleTemporariesAreRemoved) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child);
  const std::string self = std::to_string(getpid());
  const std::string parent = std::to_string(getppid());  // runs, whoever it is
  host::DurableWriter open;
  ASSERT_TRUE(open.Open("dir\\kept.dat"));
  const std::vector<std::string> stale = {".~wr" + dead + ".1.tmp", ".~wr" + dead + ".2.old",
                                          ".~wr" + self + ".999999.tmp"};
  const std::vector<std::string> kept = {".~wr" + parent + ".1.tmp", "a.tmp", ".~wr.1.tmp",
                                         "user.dat"};
  for (const auto& n : stale) tmp_.WriteFile("dir/" + n, "x");
  for (const auto& n : kept) tmp_.WriteFile("dir/" + n, "x");
  tmp_.MakeDir("dir/.~wr" + dead + ".3.tmp");  // never a folder of ours
  EXPECT_EQ(host::RemoveStaleTemporaries("DIR"), 3);
  for (const auto& n : stale) EXPECT_FALSE(fs::exists(tmp_ / ("dir/" + n))) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(tmp_ / ("dir/" + n))) << n;
  EXPECT_TRUE(fs::exists(tmp_ / ("dir/.~wr" + dead + ".3.tmp")));
  ASSERT_TRUE(open.Write("y", 1));
  ASSERT_TRUE(open.Commit());
  EXPECT_EQ(tmp_.ReadFile("dir/kept.dat"), "y");
  EXPECT_EQ(host::RemoveStaleTemporaries("missing"), 0);
}

}  // namespace
