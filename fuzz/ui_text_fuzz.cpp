// Fuzz target: outside text in the dialogs.  Typed text and names read
// from disk are arbitrary bytes: the edit limits, the file patterns and
// filters, the chooser's path splitting and the dialogs' line breaking take
// them without a fault.  The first byte picks the limits; the rest is split
// at the first zero byte into a text and a pattern or filter.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/edit_limits.h"
#include "ui/file_chooser.h"
#include "ui/file_patterns.h"
#include "ui/widgets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t pick = data[0];
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t nul = rest.find('\0');
  const std::string text = rest.substr(0, nul);
  const std::string other = nul == std::string::npos ? std::string() : rest.substr(nul + 1);

  ui::EditLimits limits;
  limits.nMaxLineLength = (pick & 0x0F) - 2;
  limits.nMaxLines = ((pick >> 4) & 0x07) - 1;
  limits.bCountChars = (pick & 0x80) != 0;
  const auto len = static_cast<int32_t>(text.size());
  const ui::EditText typed{text, len / 3, len};
  const ui::EditText previous{other, 0, static_cast<int32_t>(other.size())};
  ui::ApplyEditLimits(typed, previous, limits, (pick & 1) != 0, (pick & 2) != 0);

  ui::MatchPattern(other, text);
  ui::ParseFilters(other);
  bool absolute = false;
  ui::SplitPath(text, absolute);
  ui::BreakLines(text, pick);
  return 0;
}
