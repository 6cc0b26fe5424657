// The main of every test program: GoogleTest's own, run in a child process
// that the first one watches.  A case that ends the process in any way
// (exit(0), _exit(0), quick_exit, a signal) would otherwise end its shard
// with the cases after it unrun and unseen.  The child tells the watcher
// through a pipe which case starts and, at the very end, that every case
// ran; a child that ends without saying so fails the program, naming the
// case it ended in, with the nonzero status it gave or status 1.  The child
// process of a death test ends as its case asks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int g_tell = -1;  // the child's end of the pipe

void Tell(const std::string& line) {
  const std::string text = line + "\n";
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(g_tell, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

class CaseTeller : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& info) override {
    Tell(std::string("start ") + info.test_suite_name() + "." + info.name());
  }
  void OnTestEnd(const testing::TestInfo& /*info*/) override { Tell("end"); }
};

// A death test run alone in a process of its own (the "threadsafe" style).
bool RunsADeathTestAlone(int argc, char** argv) {
  const char flag[] = "--gtest_internal_run_death_test";
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], flag, sizeof flag - 1) == 0) return true;
  return false;
}

struct Heard {
  std::string lastCase;
  bool inCase = false;
  bool ranAll = false;
};

Heard Listen(int fd) {
  Heard heard;
  std::string pending;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      if (line.rfind("start ", 0) == 0) {
        heard.lastCase = line.substr(6);
        heard.inCase = true;
      } else if (line == "end") {
        heard.inCase = false;
      } else if (line == "ran all") {
        heard.ranAll = true;
      }
    }
  }
  return heard;
}

int Watch(pid_t child, int fd) {
  const Heard heard = Listen(fd);
  close(fd);
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) {
      std::perror("waitpid");
      return 1;
    }
  const char* where = heard.inCase ? "in" : "after";
  const char* which = heard.lastCase.empty() ? "its start" : heard.lastCase.c_str();
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    if (!heard.ranAll)
      std::fprintf(stderr, "the test process ended on signal %d %s %s, before it ran every case\n",
                   sig, where, which);
    std::fflush(stderr);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return 128 + sig;
  }
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  if (heard.ranAll) return code;
  std::fprintf(stderr, "the test process ended with status %d %s %s, before it ran every case\n",
               code, where, which);
  return code != 0 ? code : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (RunsADeathTestAlone(argc, argv)) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
  }
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    std::perror("pipe2");
    return 1;
  }
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 1;
  }
  if (child > 0) {
    close(ends[1]);
    return Watch(child, ends[0]);
  }
  close(ends[0]);
  g_tell = ends[1];
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new CaseTeller);
  const int result = RUN_ALL_TESTS();
  Tell("ran all");
  return result;
}
