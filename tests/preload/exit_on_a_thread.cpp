// Preloaded into a program (LD_PRELOAD), it acts as a library's worker
// thread that runs out of memory: a thread of its own that calls exit(1)
// EXIT_ON_A_THREAD_AFTER_MS milliseconds after the program starts.  Just
// before, it registers an exit handler, the last one registered: should the
// exit run the program's handlers and destructors, that one runs first and
// says so on standard error.
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace {

void SayHandlersRan() {
  const char line[] = "exit handlers ran on the thread that called exit\n";
  if (write(STDERR_FILENO, line, sizeof line - 1) < 0) return;
}

void* ExitLater(void* milliseconds) {
  const long ms = reinterpret_cast<long>(milliseconds);
  timespec left{ms / 1000, (ms % 1000) * 1000000};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
  std::atexit(&SayHandlersRan);
  std::exit(1);
}

__attribute__((constructor)) void StartExitThread() {
  const char* text = std::getenv("EXIT_ON_A_THREAD_AFTER_MS");
  if (text == nullptr) return;
  const long ms = std::strtol(text, nullptr, 10);
  pthread_t thread;
  if (pthread_create(&thread, nullptr, &ExitLater, reinterpret_cast<void*>(ms < 0 ? 0 : ms)) == 0)
    pthread_detach(thread);
}

}  // namespace
