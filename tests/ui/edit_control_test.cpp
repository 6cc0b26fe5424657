// The edit record in a running dialog: the bound text cut to the limits
// when the record is made, and the limits kept while keys change the text.
#include "tests/support/utf8.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"

namespace {

constexpr uint16_t kEditId = 1003;

// The name-entry layout with one edit record of the given limits.
class LimitedDialog : public cDialog {
 public:
  LimitedDialog(std::string& text, const ui::EditLimits& limits) : text_(text), limits_(limits) {
    Setup(102, nullptr, nullptr);
  }
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnCreate(wParam, lParam);
    EDITCONTROLSETTINGS s;
    s.nId = kEditId;
    s.lpString = &text_;
    s.nMaxLineLength = limits_.nMaxLineLength;
    s.nMaxLines = limits_.nMaxLines;
    s.bCountChars = limits_.bCountChars;
    edit_.Create(this, s);
    madeText = View()->Find(kEditId)->Text();
    AddControl(&edit_);
    UpdateControls();
    filledText = View()->Find(kEditId)->Text();
    View()->SetFocus(View()->Find(kEditId));
    SetCreated();
  }
  std::string madeText;    // right after the record was made
  std::string filledText;  // after the controls were filled from the data

 private:
  std::string& text_;
  ui::EditLimits limits_;
  cEditControl edit_;
};

struct EditCase {
  const char* name;
  std::string bound;
  ui::EditLimits limits;
  std::string keys;  // ends with Enter: OK reads the text back
  std::string made;  // the control's text once made and filled
  std::string read;  // the bound text after OK
};

// あ い う: 82 A0, 82 A2, 82 A4.
const std::string kA = "\x82\xA0", kI = "\x82\xA2", kU = "\x82\xA4";

using EditControl = UiFixture;

TEST_F(EditControl, KeepsItsLimitsFromCreationOn) {
  const EditCase cases[] = {
      {"creation cuts bytes", "abcdef", {3, 1, false}, "enter", "abc", "abc"},
      {"creation cuts characters",
       kA + kI + kU + "x",
       {3, 1, true},
       "enter",
       kA + kI + kU,
       kA + kI + kU},
      {"creation within limits", "ab", {3, 1, false}, "enter", "ab", "ab"},
      {"empty bound text", "", {3, 1, false}, "enter", "", ""},
      {"a fourth character is refused", "abc", {3, 1, false}, "end text:d enter", "abc", "abc"},
      {"wrapped onto a second line", "abc", {3, 2, false}, "end text:d enter", "abc", "abc\r\nd"},
      {"characters counted",
       kA + kI,
       {3, 1, true},
       Utf8(u8"end text:う enter"),
       kA + kI,
       kA + kI + kU},
      {"bytes counted", kA, {3, 1, false}, Utf8(u8"end text:い enter"), kA, kA},
      {"emptied by keys",
       "abc",
       {3, 1, false},
       "end backspace backspace backspace enter",
       "abc",
       ""},
      {"typed into the empty text", "", {3, 1, false}, "text:wxyz enter", "", "wxy"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.bound;
    LimitedDialog d(text, c.limits);
    Drive(c.keys);
    EXPECT_EQ(d.DoModal(), 1);
    EXPECT_EQ(d.madeText, c.made);
    EXPECT_EQ(d.filledText, c.made);
    EXPECT_EQ(text, c.read);
  }
}

}  // namespace
