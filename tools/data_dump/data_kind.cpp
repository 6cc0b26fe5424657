#include "tools/data_dump/data_kind.h"

#include <strings.h>

namespace {

std::vector<std::unique_ptr<DataKind>>& Registry() {
  static std::vector<std::unique_ptr<DataKind>> kinds;
  return kinds;
}

}  // namespace

void RegisterKind(std::unique_ptr<DataKind> kind) { Registry().push_back(std::move(kind)); }

const std::vector<std::unique_ptr<DataKind>>& Kinds() { return Registry(); }

DataKind* FindKind(const std::string& name) {
  for (const std::unique_ptr<DataKind>& kind : Registry())
    if (strcasecmp(kind->Name(), name.c_str()) == 0) return kind.get();
  return nullptr;
}
