#include "core/sysreport.h"

#include <sstream>

#include "tests/core/core_fixture.h"

namespace {

TEST(SystemReport, WindowsVersionNames) {
  struct Case {
    int32_t platform, major, minor;
    const char* name;
  };
  const Case cases[] = {
      {0, 3, 1, "Windows 3.1"},      {1, 4, 0, "Windows 95"},   {1, 4, 10, "Windows 98"},
      {1, 4, 90, "Windows Me"},      {1, 4, 5, ""},             {2, 4, 0, "Windows NT 4.0"},
      {2, 5, 1, "Windows XP"},       {2, 6, 1, "Windows 7"},    {2, 6, 2, "Windows 8"},
      {2, 6, 3, ""},                 {2, 10, 0, ""},            {3, 6, 2, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WindowsVersionName(c.platform, c.major, c.minor), c.name)
        << c.platform << " " << c.major << "." << c.minor;
}

TEST(SystemReport, TheGameSeesACurrentWindows) {
  int32_t major = 0, minor = -1;
  GetWindowsVersionName(nullptr, &major, &minor);
  EXPECT_EQ(major, 10);
  EXPECT_EQ(minor, 0);
  EXPECT_TRUE(IsWindowsVersionAtLeast(6, 0));
  EXPECT_TRUE(IsWindowsVersionAtLeast(10, 0));
  EXPECT_FALSE(IsWindowsVersionAtLeast(10, 1));
  EXPECT_FALSE(IsWindowsVersionAtLeast(11, 0));
}

TEST(SystemReport, CpuInfoFromProcText) {
  const std::string text =
      "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Test CPU @ 2.00GHz\n"
      "cpu MHz\t\t: 1999.999\nflags\t\t: fpu mmx sse sse2 ht\n\n"
      "processor\t: 1\nvendor_id\t: Other\n";
  const CPUINFO info = ParseCpuInfo(text);
  EXPECT_EQ(info.strVendor, "GenuineIntel");
  EXPECT_EQ(info.strBrand, "Test CPU @ 2.00GHz");
  EXPECT_EQ(static_cast<int>(info.dClock * 0.000001), 1999);
  EXPECT_EQ(info.bMMX + info.bSSE + info.bSSE2, 3);
  EXPECT_EQ(info.b3DNow + info.b3DNowExt, 0);

  // Without a brand the line keeps the vendor, an empty brand and the clock.
  const CPUINFO bare = ParseCpuInfo("vendor_id : AuthenticAMD\ncpu MHz : 800.0\nflags : 3dnow 3dnowext\n");
  EXPECT_EQ(bare.strBrand, "");
  EXPECT_EQ(bare.b3DNow + bare.b3DNowExt, 2);
  char line[128];
  std::snprintf(line, sizeof line, "CPU : %s %s %d", bare.strVendor.c_str(), bare.strBrand.c_str(),
                static_cast<int>(bare.dClock * 0.000001));
  EXPECT_STREQ(line, "CPU : AuthenticAMD  800");
}

TEST(SystemReport, DiskFreeIsCappedAt2048MB) {
  EXPECT_EQ(CapDiskFreeBytes(5ull << 30), 2147483647);
  EXPECT_EQ(CapDiskFreeBytes(1048576), 1048576);
  char line[64];
  std::snprintf(line, sizeof line, "HD Free : %3.fMB", CapDiskFreeBytes(5ull << 30) / 1048576.0);
  EXPECT_STREQ(line, "HD Free : 2048MB");
}

using SystemReportFile = CoreFixture;

TEST_F(SystemReportFile, SystemLinesInOrder) {
  ASSERT_EQ(ReportSystemInfo(), 1);
  std::istringstream in(Report());
  const char* prefixes[] = {"OS : ",         "CPU : ",      "Mem Total : ", "Mem Free : ",
                            "Vir Total : ",  "Vir Free : ", "HD Free : "};
  std::string line;
  for (const char* prefix : prefixes) {
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
    EXPECT_EQ(line.back(), '\r');
  }
  EXPECT_FALSE(std::getline(in, line));
}

TEST_F(SystemReportFile, DisplayLinesPerBackEnd) {
  const DisplayReportState saved = g_DisplayReportState;
  int32_t total = -1, free = -1;

  g_DisplayReportState = DisplayReportState{};
  g_DisplayReportState.bSurfaceMode = true;
  g_DisplayReportState.bWindowed = false;
  g_DisplayReportState.nBpp = 8;
  EXPECT_EQ(DisplayInfoText(1),
            "Mode : Fullscreen\nBpp : 8\nVRAM Total : 256.000MB\nVRAM Free : 256.000MB\nRR : 60\n");
  GetVideoMemoryMB(&total, &free);
  EXPECT_GT(total, 0);
  EXPECT_GT(free, 0);

  g_DisplayReportState = DisplayReportState{};
  g_DisplayReportState.bTextureMode = true;
  g_DisplayReportState.nMaxTextureWidth = 16384;
  g_DisplayReportState.nMaxTextureHeight = 8192;
  const std::string text = DisplayInfoText(1);
  EXPECT_EQ(text.rfind("Mode : Window\nBpp : 32\nSDL : ", 0), 0u) << text;
  // The largest texture is the drawing layer's, once.
  const size_t limit = text.find("\nTextureMaxSize : (16384,8192)\n");
  EXPECT_NE(limit, std::string::npos) << text;
  EXPECT_EQ(text.find("TextureMaxSize", limit + 2), std::string::npos) << text;
  GetVideoMemoryMB(&total, &free);
  EXPECT_EQ(total, 0);
  EXPECT_EQ(GetDDIVersion(), 99999);
  g_DisplayReportState = saved;
}

}  // namespace
