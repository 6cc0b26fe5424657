#include "platform/clock.h"

#include <sched.h>
#include <time.h>

#include <cerrno>

namespace sysclock {

namespace {
uint64_t MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}
}  // namespace

uint32_t NowMs() { return static_cast<uint32_t>(MonotonicNs() / 1000000u); }

uint64_t NowUs() { return MonotonicNs() / 1000u; }

void SleepMs(uint32_t ms) {
  if (ms == 0) {
    sched_yield();
    return;
  }
  timespec req{static_cast<time_t>(ms / 1000u), static_cast<long>(ms % 1000u) * 1000000L};
  timespec rem{};
  while (nanosleep(&req, &rem) != 0 && errno == EINTR) req = rem;
}

}  // namespace sysclock
