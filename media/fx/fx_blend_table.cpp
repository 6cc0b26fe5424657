// The 8-bit blend table and its file.
#include <cstdio>

#include "media/draw/dd_globals.h"
#include "media/fx/fx_tint.h"
#include "platform/host_files.h"

// Never destroyed: effects late at exit still find it.
BLENDTABLE& g_BlendTable = *new BLENDTABLE{};

int32_t ReadFile64K(const std::string& path, BLENDTABLE& buffer) {
  if (DDIsTextureMode()) return 1;
  std::FILE* file = host::OpenFile(path, "rb");
  if (file == nullptr) return 0;
  const size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
  (void)got;  // a shorter file fills only its first bytes
  std::fclose(file);
  return 1;
}
