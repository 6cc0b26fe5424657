// The settings record's simplest form until its reader arrives: the
// defaults only.
#include <cstdio>

#include "core/checked.h"
#include "project/system_ini.h"

SYSTEMINI g_SystemIni;

void SetSystemIniDefaults(SYSTEMINI& ini, const std::vector<cStartOption>& options) {
  int32_t* fields[] = {&ini.Direct3D,      &ini.WindowMode,   &ini.Bpp,
                       &ini.VSync,         &ini.D3D_FontCache, &ini.DD_FontCache,
                       &ini.DD_VideoStretch, &ini.ShowFps};
  for (int32_t i = 0; i < 8; ++i) *fields[i] = CheckedAt(options, i).nValue;
  std::snprintf(ini.FreeStage, sizeof ini.FreeStage, "%s", CheckedAt(options, 8).strText.c_str());
  ini.English = 0;
}

int32_t LoadSystemIni(const char*, SYSTEMINI&, const std::vector<cStartOption>&) { return 1; }
