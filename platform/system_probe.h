#pragma once
// Facts about the machine for the run report, read from Linux.
#include <cstdint>
#include <string>
#include <vector>

namespace sysprobe {

struct OsInfo {
  std::string sysname;  // "Linux"
  std::string release;  // "6.1.0-18-amd64"
  std::string version;  // "#1 SMP PREEMPT_DYNAMIC Debian ..."
  std::string machine;  // "x86_64"
};
bool ReadOsInfo(OsInfo& info);

// The text of /proc/cpuinfo (empty when it cannot be read).
std::string ReadCpuInfoText();
// The largest processor clock in kHz from cpufreq, or 0.
uint64_t ReadCpuMaxFreqKHz();

struct MemoryInfo {
  uint64_t totalPhys = 0;
  uint64_t availPhys = 0;
  uint64_t totalVirtual = 0;  // the process's address space
  uint64_t availVirtual = 0;
};
bool ReadMemoryInfo(MemoryInfo& info);

// Free bytes available to an unprivileged caller on the disk of a host path.
bool ReadDiskFree(const std::string& hostPath, uint64_t& bytes);

// The display side of the run report in texture mode: SDL's version, video
// driver and render driver, one text line each.
std::vector<std::string> DescribeDisplay();

}  // namespace sysprobe
