#include "project/user_files.h"

#include <set>

#include "core/record_file.h"
#include "core/report.h"
#include "platform/host_files.h"
#include "platform/host_write.h"

namespace {

// The slot list is read at every visit of the continue menu: each file is
// named once.
std::set<std::string>& Reported() {
  static std::set<std::string> paths;
  return paths;
}

}  // namespace

void ReportUserFileNotRead(const UserFileKind& kind, const std::string& path,
                           const FileNotRead& why, const char* instead) {
  if (!host::IsFile(path) || !Reported().insert(path).second) return;
  if (why.nError != 0) {
    ReportPrintf("%s %s : not read: %s; %s", kind.label, path.c_str(),
                 host::WriteErrorText(why.nError).c_str(), instead);
  } else if (why.nTooLargeBytes != 0) {
    ReportPrintf("%s %s : damaged (%llu bytes, above the limit of %llu); %s", kind.label,
                 path.c_str(), static_cast<unsigned long long>(why.nTooLargeBytes),
                 static_cast<unsigned long long>(kind.maxBytes), instead);
  } else {
    ReportPrintf("%s %s : %s; %s", kind.label, path.c_str(),
                 why.bNewer ? "newer than this program" : "damaged", instead);
  }
}

void ForgetReportedUserFiles() { Reported().clear(); }
