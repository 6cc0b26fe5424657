#include "core/checked.h"

#include "core/msgbox.h"
#include "core/report.h"
#include "core/winmsg.h"

namespace {

BadIndexHook g_badIndexHook = nullptr;
uint64_t g_nBadIndexReports = 0;

}  // namespace

void SetBadIndexHook(BadIndexHook hook) { g_badIndexHook = hook; }
uint64_t BadIndexReports() { return g_nBadIndexReports; }

namespace checked_detail {

void ReportBadIndex(char kind, int32_t index, int32_t count, int32_t elementSize) {
  ++g_nBadIndexReports;
  const std::string line = Format("err %c[%d] ( %d , %d )", kind, index, count, elementSize);
  DebugLogWrite(line);
  ReportWriteLine(line);
  NoteFatalError();
  FatalErrorBox(line);
  PostCloseRequest(RunEnd::kFailure);
  if (g_badIndexHook != nullptr) g_badIndexHook(line);
}

void ThrowEmpty() { throw std::out_of_range("invalid vector<T> subscript"); }

}  // namespace checked_detail
