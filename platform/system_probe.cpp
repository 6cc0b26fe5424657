#include "platform/system_probe.h"

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace sysprobe {

namespace {

std::string ReadWholeFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::string();
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The process's mapped size in bytes, from /proc/self/status ("VmSize").
uint64_t ReadProcessVmSize() {
  std::istringstream in(ReadWholeFile("/proc/self/status"));
  std::string line;
  while (std::getline(in, line)) {
    unsigned long long kb = 0;
    if (std::sscanf(line.c_str(), "VmSize: %llu kB", &kb) == 1) return kb * 1024ull;
  }
  return 0;
}

}  // namespace

bool ReadOsInfo(OsInfo& info) {
  struct utsname u {};
  if (uname(&u) != 0) return false;
  info.sysname = u.sysname;
  info.release = u.release;
  info.version = u.version;
  info.machine = u.machine;
  return true;
}

std::string ReadCpuInfoText() { return ReadWholeFile("/proc/cpuinfo"); }

uint64_t ReadCpuMaxFreqKHz() {
  std::string text = ReadWholeFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  unsigned long long khz = 0;
  if (std::sscanf(text.c_str(), "%llu", &khz) != 1) return 0;
  return khz;
}

bool ReadMemoryInfo(MemoryInfo& info) {
  struct sysinfo si {};
  if (sysinfo(&si) != 0) return false;
  const uint64_t unit = si.mem_unit ? si.mem_unit : 1;
  info.totalPhys = static_cast<uint64_t>(si.totalram) * unit;
  info.availPhys = (static_cast<uint64_t>(si.freeram) + si.bufferram) * unit;

  // The address space a process may use: its limit when one is set,
  // otherwise the user half of a 48-bit address space.
  uint64_t total = 1ull << 47;
  struct rlimit rl {};
  if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) total = rl.rlim_cur;
  const uint64_t used = ReadProcessVmSize();
  info.totalVirtual = total;
  info.availVirtual = used < total ? total - used : 0;
  return true;
}

bool ReadDiskFree(const std::string& hostPath, uint64_t& bytes) {
  struct statvfs vfs {};
  if (statvfs(hostPath.c_str(), &vfs) != 0) return false;
  bytes = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
  return true;
}

}  // namespace sysprobe
