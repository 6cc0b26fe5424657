// Fuzz target: System.ini, read over the defaults as start-up reads it.
// With two parts the first names the start-up options (one name a line, in
// list order; missing ones keep their default names) and the second is the
// file; one part is the file, read with the default names.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_game.h"
#include "project/system_data.h"
#include "project/system_ini.h"

namespace {

std::vector<cStartOption> Options(std::string_view names) {
  std::vector<cStartOption> options = cSystemData().vStartOptions;
  size_t i = 0;
  while (!names.empty() && i < 12) {
    const size_t end = names.find('\n');
    const std::string_view name = names.substr(0, end);
    if (i >= options.size()) options.push_back(options.front());
    options[i++].strName.assign(name.data(), name.size());
    if (end == std::string_view::npos) break;
    names.remove_prefix(end + 1);
  }
  return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  const std::vector<std::string_view> parts = fuzz::SplitParts(data, size, 2);
  const std::vector<cStartOption> options =
      Options(parts.size() == 2 ? parts[0] : std::string_view());
  fuzz::WriteGameFile("System.ini", parts.back());
  SYSTEMINI ini;
  SetSystemIniDefaults(ini, options);
  const int32_t read = LoadSystemIni("System.ini", ini, options);
  // FreeStage stays a terminated text within its field.
  if (std::memchr(ini.FreeStage, 0, sizeof ini.FreeStage) == nullptr) __builtin_trap();
  volatile size_t sink = static_cast<size_t>(read) + std::strlen(ini.FreeStage);
  (void)sink;
  return 0;
}
