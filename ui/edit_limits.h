#pragma once
// The limits an edit control keeps while the user types: a maximum line
// length (longer lines wrap, their rest joining the next line) and a
// maximum number of lines (an edit that would pass it is undone), counted
// in bytes or in CP932 characters.  A pure function of the text and
// selection now, the state before the change, the limits and two flags,
// so that every case can be checked without a dialog.
//
// Lines end with CR LF.  A cut never splits a double-byte character: a
// line too long by half a character wraps before the whole character.
#include <cstdint>
#include <string>

namespace ui {

struct EditLimits {
  int32_t nMaxLineLength = 1024;
  int32_t nMaxLines = 32;
  bool bCountChars = false;
};

struct EditText {
  std::string text;
  int32_t nSelStart = 0;
  int32_t nSelEnd = 0;
  bool operator==(const EditText&) const = default;
};

struct EditChange {
  EditText now;                // what the control holds afterwards
  bool bSetSelection = false;  // false: the control's selection is left alone
  EditText previous;           // what the next change is measured against
};

// `busy`: the control is filling itself (at creation); `backspaceHeld`:
// the Backspace key is down while the text changed.
EditChange ApplyEditLimits(const EditText& typed, const EditText& previous,
                           const EditLimits& limits, bool busy, bool backspaceHeld);

// Lines of a text: line feeds plus one; none for the empty text.
int32_t CountLines(const std::string& text);

}  // namespace ui
