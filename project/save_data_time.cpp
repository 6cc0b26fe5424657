// The local time that a save stamps.
#include <time.h>

#include "project/save_data_slots.h"

namespace {

void ClockTime(SYSTEMTIME& out) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  out.wYear = static_cast<uint16_t>(local.tm_year + 1900);
  out.wMonth = static_cast<uint16_t>(local.tm_mon + 1);
  out.wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
  out.wDay = static_cast<uint16_t>(local.tm_mday);
  out.wHour = static_cast<uint16_t>(local.tm_hour);
  out.wMinute = static_cast<uint16_t>(local.tm_min);
  out.wSecond = static_cast<uint16_t>(local.tm_sec);
  out.wMilliseconds = static_cast<uint16_t>(now.tv_nsec / 1000000);
}

void (*g_TimeSource)(SYSTEMTIME&) = ClockTime;

}  // namespace

void GetLocalTime(SYSTEMTIME& time) { g_TimeSource(time); }

void SetLocalTimeSource(void (*source)(SYSTEMTIME& time)) {
  g_TimeSource = source != nullptr ? source : ClockTime;
}
