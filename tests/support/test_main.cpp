// The main of every test program: GoogleTest's own, and a check that the
// process ran every case it was given.  A case that ends the process (the
// code under test calling exit(0), say) would otherwise end its shard with
// status 0 and the cases after it unrun and unseen.  Such an end says the
// case it came from and ends the process with status 1 (or the nonzero one
// it gave).  The child process of a death test ends as its case asks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

pid_t g_runProcess = 0;
std::atomic<bool> g_ranAll{false};
// The case running, or the last one that ran: plain characters, for the
// check runs after the static objects made later are destroyed.
char g_case[512] = "";
std::atomic<bool> g_inCase{false};

class CaseNoter : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& info) override {
    std::snprintf(g_case, sizeof g_case, "%s.%s", info.test_suite_name(), info.name());
    g_inCase.store(true);
  }
  void OnTestEnd(const testing::TestInfo& /*info*/) override { g_inCase.store(false); }
};

void CheckAllRan(int status, void* /*unused*/) {
  if (g_ranAll.load() || getpid() != g_runProcess) return;  // a death test's child
  std::fprintf(stderr, "the test process ended with status %d %s %s, before it ran every case\n",
               status, g_inCase.load() ? "in" : "after", g_case[0] != 0 ? g_case : "its start");
  std::fflush(stderr);
  _exit(status != 0 ? status : 1);
}

// A death test run alone in a process of its own (the "threadsafe" style).
bool RunsADeathTestAlone(int argc, char** argv) {
  const char flag[] = "--gtest_internal_run_death_test";
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], flag, sizeof flag - 1) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool deathTestAlone = RunsADeathTestAlone(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  if (!deathTestAlone) {
    g_runProcess = getpid();
    if (on_exit(&CheckAllRan, nullptr) != 0) return 1;
    testing::UnitTest::GetInstance()->listeners().Append(new CaseNoter);
  }
  const int result = RUN_ALL_TESTS();
  g_ranAll.store(true);
  return result;
}
