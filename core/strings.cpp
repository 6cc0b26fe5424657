#include "core/strings.h"

#include <cstdarg>
#include <cstring>

#include "core/winmsg.h"
#include "platform/text_codec.h"

namespace {
constexpr size_t kFormatLimit = 5119;
}

void FormatString(std::string& s, const char* format, ...) {
  va_list args;
  va_start(args, format);
  s = VFormat(format, args);
  va_end(args);
  TruncateText(s, kFormatLimit);
}

void StringAppendF(std::string& s, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = VFormat(format, args);
  va_end(args);
  TruncateText(text, kFormatLimit);
  s += text;
}

int32_t ResyncString(std::string& s) {
  const size_t zero = s.find('\0');
  if (zero != std::string::npos) s.resize(zero);
  return static_cast<int32_t>(s.size());
}

std::string SubStr(const std::string& s, int32_t start, int32_t length) {
  std::string source = s;
  const int64_t size = ResyncString(source);
  int64_t from = start;
  int64_t count = length;
  if (from < 0) {
    count += from;
    from = 0;
  }
  if (from > size || count <= 0) return std::string();
  const int64_t available = size - from;
  return source.substr(static_cast<size_t>(from),
                       static_cast<size_t>(count < available ? count : available));
}

bool IsDoubleByteChar(const char* p) {
  return text::IsLeadByte(static_cast<unsigned char>(p[0])) && p[1] != '\0' &&
         text::IsTrailByte(static_cast<unsigned char>(p[1]));
}

int32_t CountChars(const std::string& t) {
  int32_t count = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\n') continue;
    if (i + 1 < t.size() && IsDoubleByteChar(t.c_str() + i)) ++i;
    ++count;
  }
  return count;
}

int32_t DecimalLength(int32_t value) { return static_cast<int32_t>(std::to_string(value).size()); }

void RequestSound(int32_t index) {
  SendMessageA(g_hMainWindow, WM_USER + 5, static_cast<WPARAM>(index), 0);
}

void RequestUserSound(int32_t id) {
  const int16_t sound = static_cast<int16_t>(id);
  if (sound == 0) return;
  RequestSound(sound + 16);
}
