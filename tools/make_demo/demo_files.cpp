#include "tools/make_demo/demo_files.h"

#include <cstdio>
#include <cstring>

#include "platform/host_files.h"
#include "platform/host_write.h"
#include "platform/text_codec.h"

namespace demo {

bool MakeFolders(std::initializer_list<const char*> folders) {
  for (const char* folder : folders) {
    host::CreateDirectory(folder);
    if (!host::IsDirectory(folder)) {
      std::fprintf(stderr, "make_demo: cannot make the folder %s\n",
                   text::Cp932ToUtf8(folder).c_str());
      return false;
    }
  }
  return true;
}

bool PutFile(const std::string& path, const std::string& bytes) {
  int error = 0;
  if (host::WriteFileDurably(path, bytes, &error)) return true;
  std::fprintf(stderr, "make_demo: cannot write %s: %s\n", text::Cp932ToUtf8(path).c_str(),
               std::strerror(error));
  return false;
}

bool Saved(int32_t result, const std::string& path) {
  if (result == 1) return true;
  std::fprintf(stderr, "make_demo: cannot write %s\n", text::Cp932ToUtf8(path).c_str());
  return false;
}

}  // namespace demo
