#include "ui/edit_limits.h"

#include <gtest/gtest.h>

namespace {

using ui::ApplyEditLimits;
using ui::EditLimits;
using ui::EditText;

struct LimitCase {
  const char* name;
  EditText typed;
  EditText previous;
  EditLimits limits;
  bool busy;
  bool backspace;
  EditText expected;
};

// あ い う え: 82 A0, 82 A2, 82 A4, 82 A6.
const std::string kAText = "\x82\xA0", kIText = "\x82\xA2", kUText = "\x82\xA4", kE = "\x82\xA6";

class EditLimitsTable : public ::testing::TestWithParam<LimitCase> {};

TEST_P(EditLimitsTable, KeepsTheLimits) {
  const LimitCase& c = GetParam();
  const ui::EditChange out = ApplyEditLimits(c.typed, c.previous, c.limits, c.busy, c.backspace);
  EXPECT_EQ(out.now.text, c.expected.text) << c.name;
  EXPECT_EQ(out.now.nSelStart, c.expected.nSelStart) << c.name;
  EXPECT_EQ(out.now.nSelEnd, c.expected.nSelEnd) << c.name;
  EXPECT_EQ(out.bSetSelection, !c.busy) << c.name;
  EXPECT_EQ(out.previous, out.now) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditLimitsTable,
    ::testing::Values(
        // A fourth character wraps onto a second line, one too many: undone,
        // with the selection as it was.
        LimitCase{"fourth character",
                  {"abcd", 4, 4},
                  {"abc", 3, 3},
                  {3, 1, false},
                  false,
                  false,
                  {"abc", 3, 3}},
        // Three double-byte characters count 3 with the flag...
        LimitCase{"three characters",
                  {kAText + kIText + kUText, 6, 6},
                  {kAText + kIText, 4, 4},
                  {3, 1, true},
                  false,
                  false,
                  {kAText + kIText + kUText, 6, 6}},
        // ...and 6 bytes without it: the wrap comes before い, not inside it.
        LimitCase{"six bytes",
                  {kAText + kIText + kUText, 6, 6},
                  {kAText + kIText, 4, 4},
                  {3, 1, false},
                  false,
                  false,
                  {kAText + kIText, 4, 4}},
        // Backspace at the start of a line below a full one: both stay.
        LimitCase{"join refused",
                  {"abcde", 3, 3},
                  {"abc\r\nde", 5, 5},
                  {3, 2, false},
                  false,
                  true,
                  {"abc\r\nde", 3, 3}},
        // Below a line with room the lines join and the rest wraps again.
        LimitCase{"join allowed",
                  {"abde", 2, 2},
                  {"ab\r\nde", 4, 4},
                  {3, 2, false},
                  false,
                  true,
                  {"abd\r\ne", 2, 2}},
        // Without Backspace held a shorter text is taken as it is.
        LimitCase{"no backspace",
                  {"abcde", 3, 3},
                  {"abc\r\nde", 5, 5},
                  {5, 2, false},
                  false,
                  false,
                  {"abcde", 3, 3}},
        // A wrapped rest joins the next line; the caret moves past the break.
        LimitCase{"rest joins the next line",
                  {"abcX\r\nde", 4, 4},
                  {"abc\r\nde", 3, 3},
                  {3, 3, false},
                  false,
                  false,
                  {"abc\r\nXde", 6, 6}},
        LimitCase{"empty text", {"", 0, 0}, {"a", 1, 1}, {3, 1, false}, false, false, {"", 0, 0}},
        // Creation: the bound text is cut to the line length, the selection
        // left alone.
        LimitCase{"creation cuts bytes",
                  {"abcdef", 0, 0},
                  {"abcdef", 0, 0},
                  {3, 1, false},
                  true,
                  false,
                  {"abc", 0, 0}},
        LimitCase{"creation cuts characters",
                  {kAText + kIText + kUText + kE, 0, 0},
                  {kAText + kIText + kUText + kE, 0, 0},
                  {3, 1, true},
                  true,
                  false,
                  {kAText + kIText + kUText, 0, 0}},
        LimitCase{"creation within limits",
                  {"ab", 0, 0},
                  {"ab", 0, 0},
                  {3, 1, true},
                  true,
                  false,
                  {"ab", 0, 0}},
        // No limits at all: nothing changes, not even a selection on a LF.
        LimitCase{"no limits",
                  {"a\r\nb", 2, 2},
                  {"", 0, 0},
                  {0, 0, false},
                  false,
                  false,
                  {"a\r\nb", 2, 2}},
        // A selection end between CR and LF moves past the LF; ends past the
        // text are pulled back.
        LimitCase{"never inside CR LF",
                  {"ab\r\ncd", 3, 9},
                  {"ab\r\nc", 3, 3},
                  {10, 5, false},
                  false,
                  false,
                  {"ab\r\ncd", 4, 6}}));

TEST(EditLimits, LinesAreLineFeedsPlusOne) {
  EXPECT_EQ(ui::CountLines(""), 0);
  EXPECT_EQ(ui::CountLines("a"), 1);
  EXPECT_EQ(ui::CountLines("a\r\n"), 2);
  EXPECT_EQ(ui::CountLines("a\r\nb\r\nc"), 3);
}

}  // namespace
