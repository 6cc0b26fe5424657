// The '#' codes of a message text: '#', a variable number and C (common)
// or S (stage), then optionally '_' with a width digit, P (plus sign) and
// Z (zero padding); a '.' that ends the code goes with it.  Example: with
// common variable 5 = 42, "#c5_4Z." reads "0042".
#include <cstdint>
#include <string>
#include <vector>

#include "core/checked.h"
#include "engine/state/game_state.h"
#include "platform/text_codec.h"
#include "play/show/message.h"
#include "project/save_data.h"

namespace {

constexpr int64_t kFirstVariable = 1;
constexpr int64_t kLastVariable = 1000;

struct cTextCode {
  size_t end = 0;  // one past the code's last byte
  int64_t number = 0;
  bool hasNumber = false;
  bool common = false;
  bool stage = false;
  int32_t width = -1;
  bool plus = false;
  bool zero = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the code that starts after the '#' at `at`.
cTextCode ReadCode(const std::string& text, size_t at) {
  cTextCode code;
  bool widthPhase = false;
  size_t j = at + 1;
  for (; j < text.size(); ++j) {
    const char c = text[j];
    if (!widthPhase) {
      if (IsDigit(c)) {
        // Past the last variable the number only has to stay out of range.
        if (code.number <= kLastVariable) code.number = code.number * 10 + (c - '0');
        code.hasNumber = true;
      } else if (c == 'C' || c == 'c') {
        code.common = true;
      } else if (c == 'S' || c == 's') {
        code.stage = true;
      } else if (c == '_') {
        widthPhase = true;
      } else {
        break;
      }
    } else {
      if (IsDigit(c)) {
        code.width = c - '0';
      } else if (c == 'P' || c == 'p') {
        code.plus = true;
      } else if (c == 'Z' || c == 'z') {
        code.zero = true;
      } else {
        break;
      }
    }
  }
  if (j < text.size() && text[j] == '.') ++j;
  code.end = j;
  return code;
}

// The list a code reads: the common variables as the save data holds them
// (a file may have kept fewer) or the stage variables; null without a
// stage.
const std::vector<int32_t>* VariableList(const cTextCode& code) {
  if (code.common) return &g_SaveData.vCommonVars;
  if (g_lpSceneGame == nullptr) return nullptr;
  return &g_lpSceneGame->m_vStageVar;
}

// Whether the code names a variable its list holds; a code that does not
// stays in the text as it is.
bool InRange(const cTextCode& code) {
  if (!(code.common || code.stage) || !code.hasNumber || code.number < kFirstVariable ||
      code.number > kLastVariable)
    return false;
  const std::vector<int32_t>* list = VariableList(code);
  return list == nullptr || static_cast<uint64_t>(code.number) < list->size();
}

int32_t VariableValue(const cTextCode& code) {
  const std::vector<int32_t>* list = VariableList(code);
  if (list == nullptr) return 0;
  return CheckedAt(*list, static_cast<int32_t>(code.number));
}

// The value as the code shows it.  The magnitude is taken in 64 bits, so
// the smallest 32-bit value shows its digits too.
std::string FormatValue(int32_t value, const cTextCode& code) {
  const int64_t v = value;
  const int64_t magnitude = v < 0 ? -v : v;
  std::string digits = std::to_string(magnitude);
  if (code.width >= 0 && static_cast<size_t>(code.width) >= digits.size())
    digits.insert(0, static_cast<size_t>(code.width) - digits.size(), '0');
  if (!code.zero)
    for (size_t i = 0; i + 1 < digits.size() && digits[i] == '0'; ++i) digits[i] = ' ';
  if (v < 0) return "-" + digits;
  if (code.plus) return "+" + digits;
  return digits;
}

}  // namespace

void cMessage::ExpandText(std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (text::IsLeadByte(c) && i + 1 < text.size()) {
      i += 2;  // the trail byte is never the start of a code
      continue;
    }
    if (c != '#') {
      ++i;
      continue;
    }
    const cTextCode code = ReadCode(text, i);
    if (!InRange(code)) {
      ++i;
      continue;
    }
    const std::string shown = FormatValue(VariableValue(code), code);
    text.replace(i, code.end - i, shown);
    i += shown.size();
  }
}
