#include "fuzz/support/settings_seeds.h"

#include <string>

#include "fuzz/support/fuzz_game.h"

namespace fuzz {

NamedFiles SystemIniSeeds() {
  using namespace std::string_literals;
  NamedFiles f;
  f.emplace_back("every_key.ini",
                 "Direct3D=2\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nD3D_FontCache=0\r\n"
                 "DD_FontCache=1\r\nDD_VideoStretch=0\r\nShowFps=1\r\nEnglish=0\r\n"
                 "FreeStage=data\\stg4\\stage01.stg4\r\nExit\r\n");
  f.emplace_back("comments.ini",
                 "// settings\n Direct3D = 1\nBpp=16 // depth\nVSync=1/on\nShowFps=2 Bpp=32\n"
                 "exit\nFreeStage=a\nExit\nBpp=8\n");
  f.emplace_back("nul.ini", "WindowMode=-1\n\tEnglish=+7x\n"s + '\0' + "Bpp=8\n");
  f.emplace_back("no_exit.ini", "Bpp=16\nExit");
  f.emplace_back("long.ini", std::string(2100, 'k') + "=1\nFreeStage=" + std::string(300, 's') +
                                 "\nDirect3D=" + std::string(2100, '9') + "\nExit\n");
  f.emplace_back("renamed.ini", JoinParts({"Mode\nWindow\nDepth\n\nFreeStage\nFreeStage\n\n\n\n"
                                           "English\nExtra",
                                           "Mode=0\nDepth=32\nFreeStage=stg\\x.stg4\nExtra=1\n"
                                           "Window=2\nExit\n"}));
  return f;
}

}  // namespace fuzz
