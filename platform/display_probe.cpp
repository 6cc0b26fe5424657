#include <SDL.h>

#include <cstdio>

#include "platform/system_probe.h"

namespace sysprobe {

std::vector<std::string> DescribeDisplay() {
  std::vector<std::string> lines;
  char buf[256];
  SDL_version v;
  SDL_GetVersion(&v);
  std::snprintf(buf, sizeof buf, "SDL : %d.%d.%d", v.major, v.minor, v.patch);
  lines.emplace_back(buf);

  const char* driver = SDL_GetCurrentVideoDriver();
  std::snprintf(buf, sizeof buf, "VideoDriver : %s", driver ? driver : "-");
  lines.emplace_back(buf);

  SDL_RendererInfo info;
  if (SDL_GetNumRenderDrivers() > 0 && SDL_GetRenderDriverInfo(0, &info) == 0) {
    std::snprintf(buf, sizeof buf, "Renderer : %s", info.name ? info.name : "-");
    lines.emplace_back(buf);
  }
  return lines;
}

}  // namespace sysprobe
