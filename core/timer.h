#pragma once
// The millisecond clock behind every wait and every frame time, and Sleep.
//
// Times are the multimedia clock's: unsigned 32-bit milliseconds that wrap
// after 49.7 days, so every comparison of two times takes their difference
// modulo 2^32.  Tests put in a clock of their own, whose Sleep only moves
// its time on.
#include <cstdint>

class iMilliClock {
 public:
  virtual ~iMilliClock() = default;
  virtual uint32_t NowMs() = 0;
  virtual void SleepMs(uint32_t ms) = 0;
  // True for a clock that moves only while the program sleeps (a headless
  // run's, a test's): nothing can happen between now and a due time but
  // the sleep itself, so a wait for that time goes straight there.
  virtual bool MovesOnlyBySleeps() const { return false; }
};

// Replaces the clock; nullptr puts the machine's clock back.
void SetMilliClock(iMilliClock* clock);

uint32_t timeGetTime();
// Lets the window's events in (a sleeping context still answers its
// window), then sleeps `ms` milliseconds.
void Sleep(uint32_t ms);
// One turn of a wait for the time `due`, for loops that ask again after
// each turn whether their moment has come: lets the window's events in,
// then sleeps 1 ms, so the window is answered while the wait lasts.  A
// clock that moves only by sleeps goes straight to `due` instead (1 ms on
// when it is reached already), after the same one look at the events: the
// wait ends at the same millisecond, with one pump instead of one a
// millisecond.
void SleepToward(uint32_t due);

// True when `now` has reached `due`, across the clock's wrap: the two are
// taken to be less than 2^31 ms apart.
inline bool TimeReached(uint32_t now, uint32_t due) {
  return static_cast<int32_t>(now - due) >= 0;
}
