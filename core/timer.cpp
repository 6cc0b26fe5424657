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
