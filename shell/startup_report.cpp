#include "shell/startup_report.h"

#include <string>

#include "core/paths.h"
#include "core/report.h"
#include "core/sysreport.h"
#include "core/version.h"

int32_t OpenRunReport() {
  DebugLogInit(0, "EC_Game.txt");
  std::string path = "Report_Game.txt";
  // A game folder whose host name CP932 cannot spell stays relative: the
  // file service resolves it against the same folder.
  MakeFullPath(path);
  if (!ReportOpen(path)) return 0;
  ReportPrintf("App : ver %s", kAppVersionText);
  ReportSystemInfo();
  return 1;
}
