#include "core/timer.h"

#include "core/event_pump.h"
#include "platform/clock.h"

namespace {

class SystemClock : public iMilliClock {
 public:
  uint32_t NowMs() override { return sysclock::NowMs(); }
  void SleepMs(uint32_t ms) override { sysclock::SleepMs(ms); }
};

SystemClock g_systemClock;
iMilliClock* g_clock = &g_systemClock;

}  // namespace

void SetMilliClock(iMilliClock* clock) { g_clock = clock != nullptr ? clock : &g_systemClock; }

uint32_t timeGetTime() { return g_clock->NowMs(); }

void Sleep(uint32_t ms) {
  PumpEvents();
  g_clock->SleepMs(ms);
}

void SleepToward(uint32_t due) {
  if (!g_clock->MovesOnlyBySleeps()) {
    Sleep(1);
    return;
  }
  PumpEvents();
  // A due time already reached moves the clock 1 ms, as a plain turn does,
  // so that a loop whose moment is not there yet still gets on.
  const uint32_t now = g_clock->NowMs();
  g_clock->SleepMs(TimeReached(now, due) ? 1 : due - now);
}
