#pragma once
// A millisecond clock that moves only when told to, or by Sleep; installed
// for the lifetime of the object.
#include <cstdint>

#include "core/timer.h"

namespace testing_support {

class FakeClock : public iMilliClock {
 public:
  explicit FakeClock(uint32_t start = 0) : now_(start) { SetMilliClock(this); }
  ~FakeClock() override { SetMilliClock(nullptr); }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  uint32_t NowMs() override { return now_; }
  void SleepMs(uint32_t ms) override { now_ += ms; }
  // A wait runs to its due time at once (core/timer.h, SleepToward),
  // unless the clock is told to be stepped 1 ms at a time as the machine's.
  bool MovesOnlyBySleeps() const override { return !stepped_; }
  void SetStepped(bool stepped) { stepped_ = stepped; }
  void Set(uint32_t now) { now_ = now; }
  void Advance(uint32_t ms) { now_ += ms; }

 private:
  uint32_t now_;
  bool stepped_ = false;
};

}  // namespace testing_support
