#include "project/system_ini.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/checked.h"
#include "platform/host_files.h"

SYSTEMINI g_SystemIni;

namespace {

constexpr int32_t kLineLimit = 10000;
constexpr size_t kBufferSize = 2048;  // a key or a value keeps 2047 bytes
constexpr int32_t kFreeStagePosition = 8;
constexpr int32_t kEnglishPosition = 9;

// The fields that options 0 to 7 fill, in list order.
int32_t SYSTEMINI::*const kNumberFields[8] = {
    &SYSTEMINI::Direct3D,        &SYSTEMINI::WindowMode,    &SYSTEMINI::Bpp,
    &SYSTEMINI::VSync,           &SYSTEMINI::D3D_FontCache, &SYSTEMINI::DD_FontCache,
    &SYSTEMINI::DD_VideoStretch, &SYSTEMINI::ShowFps};

// The C runtime's atoi: leading white space, a sign, then digits; a number
// beyond the range of int32 gives its nearest end.
int32_t RuntimeAtoi(const char* s) {
  while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  int64_t value = 0;
  for (; *s >= '0' && *s <= '9'; ++s) {
    value = value * 10 + (*s - '0');
    if (value > static_cast<int64_t>(INT_MAX) + 1) value = static_cast<int64_t>(INT_MAX) + 1;
  }
  if (negative) return value > INT_MAX ? INT_MIN : static_cast<int32_t>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int32_t>(value);
}

// A text of at most 2047 bytes; what goes beyond is read and dropped.
class Buffer {
 public:
  void Clear() {
    length_ = 0;
    bytes_[0] = '\0';
  }
  void Add(char c) {
    if (length_ + 1 >= kBufferSize) return;
    bytes_[length_++] = c;
    bytes_[length_] = '\0';
  }
  const char* Text() const { return bytes_; }
  size_t Length() const { return length_; }

 private:
  char bytes_[kBufferSize] = {};
  size_t length_ = 0;
};

class File {
 public:
  explicit File(std::FILE* f) : f_(f) {}
  ~File() {
    if (f_ != nullptr) std::fclose(f_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  bool Open() const { return f_ != nullptr; }
  int Next() { return std::getc(f_); }

 private:
  std::FILE* f_;
};

enum class KeyEnd { kValue, kLineEnd, kExit, kFileEnd, kDamaged };

KeyEnd ReadKey(File& file, Buffer& key) {
  key.Clear();
  for (;;) {
    const int c = file.Next();
    if (c == EOF) return KeyEnd::kDamaged;
    switch (c) {
      case '=':
        return KeyEnd::kValue;
      case '\r':
      case ' ':
      case '\t':
        break;
      case '\0':
        return KeyEnd::kFileEnd;
      case '\n':
        return std::strcmp(key.Text(), "Exit") == 0 ? KeyEnd::kExit : KeyEnd::kLineEnd;
      default:
        key.Add(static_cast<char>(c));
    }
  }
}

// False when the file ends inside the value.
bool ReadValue(File& file, Buffer& value) {
  value.Clear();
  for (;;) {
    const int c = file.Next();
    if (c == EOF) return false;
    if (c == ' ' || c == '\t' || c == '/' || c == '\n' || c == '\0') return true;
    value.Add(static_cast<char>(c));
  }
}

int32_t FindOption(const char* key, const std::vector<cStartOption>& options) {
  const int32_t count = static_cast<int32_t>(options.size());
  for (int32_t i = 0; i < count; ++i)
    if (std::strcmp(key, options[static_cast<size_t>(i)].strName.c_str()) == 0) return i;
  return -1;
}

void Apply(SYSTEMINI& ini, int32_t position, const Buffer& value) {
  if (position >= 0 && position < 8) {
    ini.*kNumberFields[position] = RuntimeAtoi(value.Text());
  } else if (position == kEnglishPosition) {
    ini.English = RuntimeAtoi(value.Text());
  } else if (position == kFreeStagePosition) {
    if (value.Length() > 1 && value.Length() < sizeof ini.FreeStage)
      std::memcpy(ini.FreeStage, value.Text(), value.Length() + 1);
  }
}

}  // namespace

void SetSystemIniDefaults(SYSTEMINI& ini, const std::vector<cStartOption>& options) {
  for (int32_t i = 0; i < 8; ++i) ini.*kNumberFields[i] = CheckedAt(options, i).nValue;
  const std::string& text = CheckedAt(options, kFreeStagePosition).strText;
  const size_t length = std::min(std::strlen(text.c_str()), sizeof ini.FreeStage - 1);
  std::memcpy(ini.FreeStage, text.c_str(), length);
  ini.FreeStage[length] = '\0';
  ini.English = 0;
}

int32_t LoadSystemIni(const char* path, SYSTEMINI& ini, const std::vector<cStartOption>& options) {
  File file(host::OpenFile(path, "rb"));
  if (!file.Open()) return 0;
  Buffer key;
  Buffer value;
  for (int32_t line = 0; line < kLineLimit; ++line) {
    switch (ReadKey(file, key)) {
      case KeyEnd::kDamaged:
        return 0;
      case KeyEnd::kFileEnd:
      case KeyEnd::kExit:
        return 1;
      case KeyEnd::kLineEnd:
        continue;
      case KeyEnd::kValue:
        break;
    }
    if (!ReadValue(file, value)) return 0;
    Apply(ini, FindOption(key.Text(), options), value);
  }
  return 1;
}
