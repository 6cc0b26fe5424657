#include "platform/close_signal.h"

#include <atomic>
#include <csignal>

namespace hostsig {

namespace {

std::atomic<int> g_requested{0};
std::atomic<int> g_ever{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free data");

void OnCloseSignal(int) {
  g_ever.store(1, std::memory_order_relaxed);
  g_requested.store(1, std::memory_order_relaxed);
}

}  // namespace

void InstallCloseSignalHandler() {
  struct sigaction action {};
  action.sa_handler = &OnCloseSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool TakeCloseRequest() { return g_requested.exchange(0, std::memory_order_relaxed) != 0; }

bool CloseRequested() { return g_requested.load(std::memory_order_relaxed) != 0; }

bool CloseEverRequested() { return g_ever.load(std::memory_order_relaxed) != 0; }

}  // namespace hostsig
