#include "tools/data_dump/data_kind.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>

#include "platform/text_codec.h"
#include "project/file_paths.h"

namespace {

std::vector<std::unique_ptr<DataKind>>& Registry() {
  static std::vector<std::unique_ptr<DataKind>> kinds;
  return kinds;
}

struct GroupEntry {
  int32_t order;
  void (*registerKinds)();
};

std::vector<GroupEntry>& Groups() {
  static std::vector<GroupEntry> groups;
  return groups;
}

}  // namespace

KindGroup::KindGroup(int32_t order, void (*registerKinds)()) {
  Groups().push_back(GroupEntry{order, registerKinds});
}

void RegisterAllKinds() {
  std::vector<GroupEntry> groups = Groups();
  std::stable_sort(groups.begin(), groups.end(),
                   [](const GroupEntry& a, const GroupEntry& b) { return a.order < b.order; });
  for (const GroupEntry& g : groups) g.registerKinds();
}

void RegisterKind(std::unique_ptr<DataKind> kind) { Registry().push_back(std::move(kind)); }

const std::vector<std::unique_ptr<DataKind>>& Kinds() { return Registry(); }

DataKind* FindKind(const std::string& name) {
  for (const std::unique_ptr<DataKind>& kind : Registry())
    if (strcasecmp(kind->Name(), name.c_str()) == 0) return kind.get();
  return nullptr;
}

bool WriteDefaultProject() {
  CreateProjectFolders();
  bool ok = true;
  for (const auto& kind : Kinds()) {
    const int32_t entry = kind->PathEntry();
    if (entry < 0) continue;
    if (!kind->SaveDefaults(g_FilePathTable[entry])) {
      std::fprintf(stderr, "data_dump: cannot write %s\n",
                   text::Cp932ToUtf8(g_FilePathTable[entry]).c_str());
      ok = false;
    }
  }
  return ok;
}
