#pragma once
// The machine's part of the run report, and the small probes behind it.
#include <cstdint>
#include <string>

// Windows' name for a version: platform 0 (3.1), 1 (95 / 98 / Me) and 2 (NT
// to 8); an empty name for anything else.
std::string WindowsVersionName(int32_t platform, int32_t major, int32_t minor);

// The running system's name ("%s %s PID %d Build %d": name, release notes,
// platform, build) and the version the game sees.  The game sees the version
// a current Windows would give: 10.0.
void GetWindowsVersionName(std::string* text, int32_t* major, int32_t* minor);
bool IsWindowsVersionAtLeast(int32_t major, int32_t minor);

struct CPUINFO {
  std::string strBrand;
  std::string strVendor;
  int32_t bMMX = 0;
  int32_t bSSE = 0;
  int32_t bSSE2 = 0;
  int32_t b3DNow = 0;
  int32_t b3DNowExt = 0;
  double dClock = 0.0;  // Hz
};
// Reads the processor description from the text of /proc/cpuinfo (first
// processor); the clock from its "cpu MHz" line.
CPUINFO ParseCpuInfo(const std::string& procCpuInfo);
void GetCpuInfo(CPUINFO* info);
// Processor clock in Hz: /proc/cpuinfo, else cpufreq's largest rate, else 0.
double MeasureCpuClock();

struct MEMORYSTATUS {
  uint32_t dwLength = 0;
  uint32_t dwMemoryLoad = 0;
  uint64_t dwTotalPhys = 0;
  uint64_t dwAvailPhys = 0;
  uint64_t dwTotalPageFile = 0;
  uint64_t dwAvailPageFile = 0;
  uint64_t dwTotalVirtual = 0;
  uint64_t dwAvailVirtual = 0;
};
void GetMemoryStatus(MEMORYSTATUS* status);

// Free bytes for the caller on the disk of a program folder (empty: the
// game folder), 2147483647 when the number does not fit in 31 bits, 0 on
// failure.
int32_t GetDiskFreeBytes(const std::string& directory);
// Caps a byte count as GetDiskFreeBytes does.
int32_t CapDiskFreeBytes(uint64_t bytes);

// What the drawing layer tells the report about the display.
struct DisplayReportState {
  bool bWindowed = true;
  int32_t nBpp = 32;
  bool bTextureMode = false;  // the textured back end is running
  bool bSurfaceMode = false;  // the surface back end is running
  uint32_t nRefreshRate = 60;
  // The largest texture the textured back end makes, in pixels.
  int32_t nMaxTextureWidth = 0;
  int32_t nMaxTextureHeight = 0;
};
extern DisplayReportState g_DisplayReportState;

// Video memory in MB: under the surface back end a fixed 256 MB, all free, so
// every placement decision takes its normal path; both 0 otherwise.
void GetVideoMemoryMB(int32_t* total, int32_t* free);
// No driver here is too old: always 99999.
int32_t GetDDIVersion();

// The "System" lines of the run report, in one opening of the file.
std::string SystemInfoText();
int32_t ReportSystemInfo();
// The display lines: mode, depth, video memory and refresh rate under the
// surface back end, and SDL's facts under the textured one.
std::string DisplayInfoText(int32_t detail);
int32_t ReportDisplayInfo(int32_t detail);
