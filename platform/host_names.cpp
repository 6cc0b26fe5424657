#include "platform/host_names.h"

#include <cstddef>
#include <cstdint>

#include "platform/text_codec.h"

namespace host::detail {
namespace {

// Bytes taken by the character at s[i]: 2 for a lead byte followed by a
// trail byte, 1 otherwise.
size_t CharLength(const std::string& s, size_t i) {
  if (i + 1 < s.size() && text::IsLeadByte(static_cast<uint8_t>(s[i])) &&
      text::IsTrailByte(static_cast<uint8_t>(s[i + 1]))) {
    return 2;
  }
  return 1;
}

bool IsAscii(const std::string& s) {
  for (char c : s) {
    if (static_cast<uint8_t>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

bool SplitProgramPath(const std::string& path, std::vector<std::string>& components,
                      bool& absolute) {
  components.clear();
  const size_t end = path.find('\0');
  const std::string p = path.substr(0, end);
  absolute = !p.empty() && (p[0] == '\\' || p[0] == '/');

  std::string current;
  auto finish = [&]() {
    if (current.empty() || current == ".") {
      // nothing to add
    } else if (current == "..") {
      if (!components.empty()) {
        components.pop_back();
      } else if (!absolute) {
        return false;
      }
    } else {
      components.push_back(current);
    }
    current.clear();
    return true;
  };

  size_t i = 0;
  while (i < p.size()) {
    const size_t len = CharLength(p, i);
    if (len == 1 && (p[i] == '\\' || p[i] == '/')) {
      if (!finish()) return false;
    } else {
      current.append(p, i, len);
    }
    i += len;
  }
  return finish();
}

const char* RefusedPathForm(const std::string& path) {
  const std::string p = path.substr(0, path.find('\0'));
  auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
  const bool letter = !p.empty() && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
  if (letter && p.size() >= 2 && p[1] == ':') return "a drive name";
  if (p.size() >= 2 && isSeparator(p[0]) && isSeparator(p[1])) return "a network name";
  for (char c : p) {
    if (static_cast<uint8_t>(c) < 0x20) return "a control character";
  }
  return nullptr;
}

std::string FoldName(const std::string& cp932) {
  std::string out = cp932;
  size_t i = 0;
  while (i < out.size()) {
    const size_t len = CharLength(out, i);
    const auto c = static_cast<uint8_t>(out[i]);
    if (len == 1) {
      if (c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + ('a' - 'A'));
    } else if (c == 0x82) {
      const auto t = static_cast<uint8_t>(out[i + 1]);
      if (t >= 0x60 && t <= 0x79) out[i + 1] = static_cast<char>(t + (0x81 - 0x60));
    }
    i += len;
  }
  return out;
}

bool DiskNameToCp932(const std::string& diskName, std::string& cp932) {
  if (IsAscii(diskName) || !text::IsValidUtf8(diskName)) {
    cp932 = diskName;
    return true;
  }
  return text::Utf8ToCp932Exact(diskName, cp932);
}

std::string Cp932ToDiskName(const std::string& cp932) {
  if (IsAscii(cp932)) return cp932;
  std::string utf8;
  if (text::Cp932ToUtf8Exact(cp932, utf8)) return utf8;
  return cp932;
}

}  // namespace host::detail
