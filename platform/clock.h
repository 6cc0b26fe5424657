#pragma once
// The machine's monotonic clock and sleeping.
#include <cstdint>

namespace sysclock {

// Milliseconds since the machine started, as a 32-bit count that wraps
// after 49.7 days, as the multimedia clock does.
uint32_t NowMs();
// Microseconds since the machine started.
uint64_t NowUs();
// Sleeps at least `ms` milliseconds; 0 only yields the processor.
void SleepMs(uint32_t ms);

}  // namespace sysclock
