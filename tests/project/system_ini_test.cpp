#include "project/system_ini.h"

#include <string>
#include <vector>

#include "project/system_data.h"
#include "tests/project/project_fixture.h"

namespace {

class SystemIni : public ProjectFixture {
 protected:
  SystemIni() : options_(cSystemData().vStartOptions) {}

  // Defaults, then the file; the load's result.
  int32_t Load(const std::string& bytes, SYSTEMINI& ini) {
    dir_.WriteFile("System.ini", bytes);
    SetSystemIniDefaults(ini, options_);
    return LoadSystemIni("System.ini", ini, options_);
  }

  std::vector<cStartOption> options_;
};

std::vector<int32_t> Numbers(const SYSTEMINI& s) {
  return {s.Direct3D,     s.WindowMode,      s.Bpp,     s.VSync,  s.D3D_FontCache,
          s.DD_FontCache, s.DD_VideoStretch, s.ShowFps, s.English};
}

const std::vector<int32_t> kDefaults = {2, 0, 0, 2, 0, 1, 0, 1, 0};

TEST_F(SystemIni, DefaultsComeFromTheOptionsByPosition) {
  options_[1].nValue = 7;
  options_[8].strText = "data\\stg4\\a.stg4";
  options_[9].nValue = 5;  // English is never taken from the options
  SYSTEMINI ini;
  ini.English = 3;
  SetSystemIniDefaults(ini, options_);
  EXPECT_EQ(Numbers(ini), (std::vector<int32_t>{2, 7, 0, 2, 0, 1, 0, 1, 0}));
  EXPECT_STREQ(ini.FreeStage, "data\\stg4\\a.stg4");
}

TEST_F(SystemIni, MissingFileFails) {
  SYSTEMINI ini;
  SetSystemIniDefaults(ini, options_);
  EXPECT_EQ(LoadSystemIni("System.ini", ini, options_), 0);
  EXPECT_EQ(Numbers(ini), kDefaults);
}

TEST_F(SystemIni, Table) {
  const std::string longStage(259, 'a');
  const std::string tooLong(260, 'a');
  const std::string longKey = std::string(3000, 'x') + "=5\n";
  const struct {
    const char* name;
    std::string bytes;
    int32_t result;
    std::vector<int32_t> numbers;
    std::string freeStage;
  } cases[] = {
      {"empty file", "", 0, kDefaults, ""},
      {"exit", "Exit\n", 1, kDefaults, ""},
      {"every key",
       "Direct3D=0\nWindowMode=1\nBpp=16\nVSync=0\nD3D_FontCache=3\n"
       "DD_FontCache=4\nDD_VideoStretch=1\nShowFps=2\nEnglish=1\nExit\n",
       1,
       {0, 1, 16, 0, 3, 4, 1, 2, 1},
       ""},
      {"exit without line feed fails", "Bpp=16\nExit", 0, {2, 0, 16, 2, 0, 1, 0, 1, 0}, ""},
      {"lower-case exit does not end", "exit\nBpp=8\n", 0, {2, 0, 8, 2, 0, 1, 0, 1, 0}, ""},
      {"nothing after exit is read", "Exit\nBpp=8\n", 1, kDefaults, ""},
      {"nul ends successfully",
       std::string("Bpp=16\n\0Bpp=8\n", 14),
       1,
       {2, 0, 16, 2, 0, 1, 0, 1, 0},
       ""},
      {"nul inside a key", std::string("Bp\0p=8\n", 7), 1, kDefaults, ""},
      {"crlf lines",
       "Direct3D=0\r\nWindowMode=1\r\nFreeStage=a.stg4\r\nExit\r\n",
       1,
       {0, 1, 0, 2, 0, 1, 0, 1, 0},
       "a.stg4\r"},
      {"spaces in keys are skipped",
       " Win dow\tMode\r=1\nExit\n",
       1,
       {2, 1, 0, 2, 0, 1, 0, 1, 0},
       ""},
      {"space after = ends an empty value", "WindowMode = 1\nExit\n", 1, kDefaults, ""},
      {"comment after a value",
       "Bpp=16 // colour depth\nVSync=1/on\nExit\n",
       1,
       {2, 0, 16, 1, 0, 1, 0, 1, 0},
       ""},
      {"a comment with = is read as a key",
       "Bpp=16 VSync=0\nExit\n",
       1,
       {2, 0, 16, 0, 0, 1, 0, 1, 0},
       ""},
      {"case-sensitive keys", "bpp=16\nBPP=16\nExit\n", 1, kDefaults, ""},
      {"unknown keys and lines without =", "Foo=1\njust text\n\nExit\n", 1, kDefaults, ""},
      {"atoi",
       "Bpp=+32x\nVSync=-1\nShowFps=abc\nWindowMode=99999999999\nExit\n",
       1,
       {2, INT32_MAX, 32, -1, 0, 1, 0, 0, 0},
       ""},
      {"free stage", "FreeStage=data\\stg4\\s.stg4\nExit\n", 1, kDefaults, "data\\stg4\\s.stg4"},
      {"free stage of one character ignored", "FreeStage=a\nExit\n", 1, kDefaults, ""},
      {"free stage of 259 characters", "FreeStage=" + longStage + "\nExit\n", 1, kDefaults,
       longStage},
      {"free stage of 260 characters ignored", "FreeStage=" + tooLong + "\nExit\n", 1, kDefaults,
       ""},
      {"free stage ends at /", "FreeStage=data/stg4\nExit\n", 1, kDefaults, "data"},
      {"file ends inside a value", "Bpp=16", 0, kDefaults, ""},
      {"a long key keeps 2047 bytes", longKey + "Exit\n", 1, kDefaults, ""},
      {"a long value",
       "Bpp=16" + std::string(5000, '0') + "\nExit\n",
       1,
       {2, 0, INT32_MAX, 2, 0, 1, 0, 1, 0},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SYSTEMINI ini;
    EXPECT_EQ(Load(c.bytes, ini), c.result);
    EXPECT_EQ(Numbers(ini), c.numbers);
    EXPECT_EQ(std::string(ini.FreeStage), c.freeStage);
  }
}

TEST_F(SystemIni, ARenamedOptionChangesTheKey) {
  options_[2].strName = "Depth";
  options_[5].strName = "Bpp";  // the first equal name in list order decides
  options_.push_back(options_[0]);
  options_.back().strName = "Extra";  // positions above 9 are ignored
  SYSTEMINI ini;
  EXPECT_EQ(Load("Bpp=16\nDepth=8\nExtra=0\nExit\n", ini), 1);
  EXPECT_EQ(Numbers(ini), (std::vector<int32_t>{2, 0, 8, 2, 0, 16, 0, 1, 0}));
}

TEST_F(SystemIni, TenThousandLinesAtMost) {
  std::string lines;
  for (int32_t i = 0; i < 9999; ++i) lines += "x\n";
  SYSTEMINI ini;
  // The 10000th line is read; the file then counts as read without Exit.
  EXPECT_EQ(Load(lines + "Bpp=16\nBpp=8\n", ini), 1);
  EXPECT_EQ(ini.Bpp, 16);
  // Two pairs on one line are two of the lines.
  EXPECT_EQ(Load(lines.substr(2) + "Bpp=16 VSync=0\nBpp=8\n", ini), 1);
  EXPECT_EQ(ini.Bpp, 16);
  EXPECT_EQ(ini.VSync, 0);
  EXPECT_EQ(Load(lines.substr(2) + "\n", ini), 0);
}

}  // namespace
