#include "ui/edit_limits.h"

#include <algorithm>

#include "core/strings.h"
#include "platform/text_codec.h"

namespace ui {
namespace {

int32_t Measure(const std::string& s, const EditLimits& limits) {
  return limits.bCountChars ? CountChars(s) : static_cast<int32_t>(s.size());
}

// Whether `cut` falls between the two bytes of a double-byte character.
bool SplitsPair(const std::string& s, size_t cut) {
  size_t i = 0;
  while (i < cut) {
    const bool pair = i + 1 < s.size() && text::IsLeadByte(static_cast<unsigned char>(s[i])) &&
                      text::IsTrailByte(static_cast<unsigned char>(s[i + 1]));
    i += pair ? 2 : 1;
  }
  return i > cut;
}

bool EndsWithLoneLead(const std::string& s) {
  return !s.empty() && SplitsPair(s + '\x40', s.size());
}

// The longest head of `line` within the line length, never splitting a
// character and never empty.
size_t FittingHead(const std::string& line, const EditLimits& limits) {
  size_t cut = line.size();
  while (cut > 0 && Measure(line.substr(0, cut), limits) > limits.nMaxLineLength) --cut;
  if (cut > 0 && SplitsPair(line, cut)) --cut;
  if (cut == 0) cut = SplitsPair(line, 1) ? 2 : 1;  // a first character too wide stays
  return cut;
}

void ShiftOnInsert(int32_t& sel, size_t at, int32_t by) {
  if (sel >= static_cast<int32_t>(at)) sel += by;
}

void ShiftOnErase(int32_t& sel, size_t at, int32_t count) {
  if (sel > static_cast<int32_t>(at)) sel -= std::min(count, sel - static_cast<int32_t>(at));
}

// Step 5: the first lines, as many as the line count allows, are wrapped;
// a wrapped rest joins the line after it.
void Wrap(EditText& t, const EditLimits& limits) {
  if (limits.nMaxLineLength <= 0) return;
  std::string& s = t.text;
  size_t pos = 0;
  for (int32_t line = 0; line < limits.nMaxLines && pos <= s.size(); ++line) {
    const size_t cr = s.find('\r', pos);
    const size_t end = cr == std::string::npos ? s.size() : cr;
    const std::string current = s.substr(pos, end - pos);
    if (Measure(current, limits) <= limits.nMaxLineLength) {
      if (cr == std::string::npos) return;
      pos = cr + 1;
      if (pos < s.size() && s[pos] == '\n') ++pos;
      continue;
    }
    const size_t at = pos + FittingHead(current, limits);
    s.insert(at, "\r\n");
    ShiftOnInsert(t.nSelStart, at, 2);
    ShiftOnInsert(t.nSelEnd, at, 2);
    const size_t next = s.find('\r', at + 2);
    if (next != std::string::npos) {
      const int32_t n = next + 1 < s.size() && s[next + 1] == '\n' ? 2 : 1;
      s.erase(next, static_cast<size_t>(n));
      ShiftOnErase(t.nSelStart, next, n);
      ShiftOnErase(t.nSelEnd, next, n);
    }
    pos = at + 2;
  }
}

// Step 4: Backspace that removed a line break may not join a full line.
bool JoinRefused(const EditText& typed, const EditText& previous, const EditLimits& limits,
                 bool backspaceHeld) {
  if (!backspaceHeld || typed.nSelStart != typed.nSelEnd) return false;
  if (previous.text.size() != typed.text.size() + 2) return false;
  if (CountLines(previous.text) <= CountLines(typed.text)) return false;
  const size_t caret =
      std::min(static_cast<size_t>(std::max(typed.nSelStart, 0)), previous.text.size());
  std::string head = previous.text.substr(0, caret);
  const size_t cr = head.rfind('\r');
  if (cr != std::string::npos) {
    size_t from = cr + 1;
    if (from < head.size() && head[from] == '\n') ++from;
    head = head.substr(from);
  }
  return Measure(head, limits) >= limits.nMaxLineLength;
}

void KeepOffLineFeed(int32_t& sel, const std::string& s) {
  if (sel >= 0 && static_cast<size_t>(sel) < s.size() && s[static_cast<size_t>(sel)] == '\n') ++sel;
  sel = std::clamp(sel, 0, static_cast<int32_t>(s.size()));
}

}  // namespace

int32_t CountLines(const std::string& text) {
  if (text.empty()) return 0;
  return static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

EditChange ApplyEditLimits(const EditText& typed, const EditText& previous,
                           const EditLimits& limits, bool busy, bool backspaceHeld) {
  EditText t = typed;
  const bool limited = limits.nMaxLineLength > 0 || limits.nMaxLines > 0;
  if (limited && JoinRefused(typed, previous, limits, backspaceHeld)) {
    t.text = previous.text;
  } else if (limited) {
    Wrap(t, limits);
    if (CountLines(t.text) > limits.nMaxLines) {
      if (busy) {
        t.text = previous.text;
        while (!t.text.empty() && Measure(t.text, limits) > limits.nMaxLineLength)
          t.text.pop_back();
        if (EndsWithLoneLead(t.text)) t.text.pop_back();
      } else {
        t = previous;
      }
    }
    KeepOffLineFeed(t.nSelStart, t.text);
    KeepOffLineFeed(t.nSelEnd, t.text);
  }
  EditChange out;
  out.now = t;
  out.bSetSelection = !busy;
  out.previous = t;
  return out;
}

}  // namespace ui
