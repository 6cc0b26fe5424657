#include "core/sysreport.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/report.h"
#include "platform/host_files.h"
#include "platform/system_probe.h"

DisplayReportState g_DisplayReportState;

namespace {

// The version this program reports to the game: a current Windows.
constexpr int32_t kSeenMajor = 10;
constexpr int32_t kSeenMinor = 0;

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool HasFlag(const std::string& flags, const char* name) {
  std::istringstream in(flags);
  std::string f;
  while (in >> f)
    if (f == name) return true;
  return false;
}

}  // namespace

std::string WindowsVersionName(int32_t platform, int32_t major, int32_t minor) {
  switch (platform) {
    case 0: return "Windows 3.1";
    case 1:
      if (minor == 0) return "Windows 95";
      if (minor == 10) return "Windows 98";
      if (minor == 90) return "Windows Me";
      return "";
    case 2:
      if (major == 3) return "Windows NT 3.51";
      if (major == 4) return "Windows NT 4.0";
      if (major == 5 && minor == 0) return "Windows 2000";
      if (major == 5 && minor == 1) return "Windows XP";
      if (major == 5 && minor == 2) return "Windows XP Professional x64 Edition ?";
      if (major == 6 && minor == 0) return "Windows Vista";
      if (major == 6 && minor == 1) return "Windows 7";
      if (major == 6 && minor == 2) return "Windows 8";
      return "";
  }
  return "";
}

void GetWindowsVersionName(std::string* text, int32_t* major, int32_t* minor) {
  if (text != nullptr) {
    sysprobe::OsInfo os;
    int build = 0;
    if (sysprobe::ReadOsInfo(os)) {
      int a = 0, b = 0;
      std::sscanf(os.release.c_str(), "%d.%d.%d", &a, &b, &build);
    }
    const std::string name = os.sysname.empty() ? "" : os.sysname + " " + os.release;
    *text = Format("%s %s PID %d Build %d", name.c_str(), os.version.c_str(), 2, build);
  }
  if (major != nullptr) *major = kSeenMajor;
  if (minor != nullptr) *minor = kSeenMinor;
}

bool IsWindowsVersionAtLeast(int32_t major, int32_t minor) {
  return kSeenMajor > major || (kSeenMajor == major && kSeenMinor >= minor);
}

CPUINFO ParseCpuInfo(const std::string& procCpuInfo) {
  CPUINFO info;
  std::istringstream in(procCpuInfo);
  std::string line;
  while (std::getline(in, line)) {
    if (Trim(line).empty()) break;  // the first processor ends at a blank line
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = Trim(line.substr(0, colon));
    const std::string value = Trim(line.substr(colon + 1));
    if (key == "vendor_id") {
      info.strVendor = value.substr(0, 255);
    } else if (key == "model name") {
      info.strBrand = value.substr(0, 255);
    } else if (key == "cpu MHz") {
      info.dClock = std::atof(value.c_str()) * 1000000.0;
    } else if (key == "flags") {
      info.bMMX = HasFlag(value, "mmx");
      info.bSSE = HasFlag(value, "sse");
      info.bSSE2 = HasFlag(value, "sse2");
      info.b3DNow = HasFlag(value, "3dnow");
      info.b3DNowExt = HasFlag(value, "3dnowext");
    }
  }
  return info;
}

double MeasureCpuClock() {
  const CPUINFO info = ParseCpuInfo(sysprobe::ReadCpuInfoText());
  if (info.dClock > 0.0) return info.dClock;
  return static_cast<double>(sysprobe::ReadCpuMaxFreqKHz()) * 1000.0;
}

void GetCpuInfo(CPUINFO* info) {
  *info = ParseCpuInfo(sysprobe::ReadCpuInfoText());
  if (info->dClock <= 0.0) info->dClock = static_cast<double>(sysprobe::ReadCpuMaxFreqKHz()) * 1000.0;
}

void GetMemoryStatus(MEMORYSTATUS* status) {
  *status = MEMORYSTATUS{};
  status->dwLength = 32;
  sysprobe::MemoryInfo m;
  if (!sysprobe::ReadMemoryInfo(m)) return;
  status->dwTotalPhys = m.totalPhys;
  status->dwAvailPhys = m.availPhys;
  status->dwTotalVirtual = m.totalVirtual;
  status->dwAvailVirtual = m.availVirtual;
  if (m.totalPhys > 0)
    status->dwMemoryLoad = static_cast<uint32_t>(100 - m.availPhys * 100 / m.totalPhys);
}

int32_t CapDiskFreeBytes(uint64_t bytes) {
  return bytes > 2147483647ull ? 2147483647 : static_cast<int32_t>(bytes);
}

int32_t GetDiskFreeBytes(const std::string& directory) {
  uint64_t bytes = 0;
  if (!host::DiskFreeBytes(directory, bytes)) return 0;
  return CapDiskFreeBytes(bytes);
}

void GetVideoMemoryMB(int32_t* total, int32_t* free) {
  const int32_t mb = g_DisplayReportState.bSurfaceMode ? 256 : 0;
  if (total != nullptr) *total = mb;
  if (free != nullptr) *free = mb;
}

int32_t GetDDIVersion() { return 99999; }

std::string SystemInfoText() {
  std::string os;
  GetWindowsVersionName(&os, nullptr, nullptr);
  CPUINFO cpu;
  GetCpuInfo(&cpu);
  MEMORYSTATUS mem;
  GetMemoryStatus(&mem);
  const double mb = 1048576.0;
  std::string text;
  text += Format("OS : %s\n", os.c_str());
  text += Format("CPU : %s %s %d\n", cpu.strVendor.c_str(), cpu.strBrand.c_str(),
                 static_cast<int>(cpu.dClock * 0.000001));
  text += Format("Mem Total : %.3fMB\n", static_cast<double>(mem.dwTotalPhys) / mb);
  text += Format("Mem Free : %3.fMB\n", static_cast<double>(mem.dwAvailPhys) / mb);
  text += Format("Vir Total : %.3fMB\n", static_cast<double>(mem.dwTotalVirtual) / mb);
  text += Format("Vir Free : %3.fMB\n", static_cast<double>(mem.dwAvailVirtual) / mb);
  text += Format("HD Free : %3.fMB\n", static_cast<double>(GetDiskFreeBytes("")) / mb);
  return text;
}

int32_t ReportSystemInfo() { return ReportWriteBlock(SystemInfoText()); }

std::string DisplayInfoText(int32_t detail) {
  (void)detail;  // the textured back end has no capability table to list
  const DisplayReportState& d = g_DisplayReportState;
  std::string text = d.bWindowed ? "Mode : Window\n" : "Mode : Fullscreen\n";
  text += Format("Bpp : %d\n", d.nBpp);
  if (d.bSurfaceMode) {
    int32_t total = 0, free = 0;
    GetVideoMemoryMB(&total, &free);
    text += Format("VRAM Total : %.3fMB\n", static_cast<double>(total));
    text += Format("VRAM Free : %.3fMB\n", static_cast<double>(free));
    text += Format("RR : %u\n", d.nRefreshRate);
  }
  if (d.bTextureMode) {
    for (const std::string& line : sysprobe::DescribeDisplay()) text += line + "\n";
    text += Format("TextureMaxSize : (%d,%d)\n", d.nMaxTextureWidth, d.nMaxTextureHeight);
  }
  return text;
}

int32_t ReportDisplayInfo(int32_t detail) { return ReportWriteBlock(DisplayInfoText(detail)); }
