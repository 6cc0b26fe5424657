#include "ui/save_name.h"

#include <cstring>

#include "platform/text_codec.h"
#include "ui/file_patterns.h"

namespace ui {
namespace {

// Every character is a CP932 one that a file name may hold.
bool SaveNameCharactersFit(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (text::IsLeadByte(c)) {
      if (i + 1 >= s.size() || !text::IsTrailByte(static_cast<unsigned char>(s[i + 1])))
        return false;
      ++i;
      continue;
    }
    if (c < 0x20 || c == 0x7F || c == 0x80 || c == 0xA0 || c >= 0xFD) return false;
    if (std::strchr("\\/:*?\"<>|", static_cast<char>(c)) != nullptr) return false;
  }
  return true;
}

bool OnlyDotsAndSpaces(const std::string& s) {
  return s.find_first_not_of(". ") == std::string::npos;
}

// The part before the first dot, without the spaces before that dot,
// folded to upper case, names a device.
bool NamesADevice(const std::string& name) {
  std::string base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
    if (base == device) return true;
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
         base[3] >= '0' && base[3] <= '9';
}

}  // namespace

bool MakeSaveFileName(const std::string& typed, const std::string& extension, std::string& name) {
  name.clear();
  if (!SaveNameCharactersFit(typed)) return false;
  std::string stem = typed;
  std::string full = typed;
  if (!extension.empty()) {
    // A '.' is never a second byte, and a match has the extension's ASCII
    // bytes, so the stem ends on a character's boundary.
    if (MatchPattern("*." + extension, typed))
      stem.resize(typed.size() - extension.size() - 1);
    else
      full += "." + extension;
  }
  // The system drops dots and spaces at a name's end.
  if (OnlyDotsAndSpaces(stem) || full.back() == '.' || full.back() == ' ') return false;
  if (NamesADevice(full)) return false;
  name = full;
  return true;
}

}  // namespace ui
