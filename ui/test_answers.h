#pragma once
// Dialogs in test mode: no loop runs.  The dialog writes one line to stderr
// with its caption and its items' texts (UTF-8), then takes items of the
// test script (platform/message_box.h) until it ends:
//   ok         presses OK (item 1000), else the default button
//   cancel     presses Cancel (item 1001), else closes the dialog
//   text:ABC   types ABC over the text of the focused edit (else the first
//              edit), then ok
//   file:PATH  the same, for the file chooser's name
//   press:ID   presses the item ID (a button, a check box or a radio
//              button) and takes the next item
// Any other item, or none left, gives the dialog's default answer (the
// default button; the file chooser: cancel).  Each answer is written to
// stderr as well.
#include <string>

class cDialog;

namespace ui {

void AnswerInTestMode(cDialog& dialog);
// The dialog's caption and item texts as the test-mode line shows them.
std::string DescribeDialog(const cDialog& dialog);
// Types UTF-8 text over the text of the focused edit (else the first edit).
void TypeIntoEdit(cDialog& dialog, const std::string& utf8);
// Presses the button with this id when there is one, enabled.
bool PressButton(cDialog& dialog, uint16_t id);
// Presses the button, check box or radio button with this id when there is
// one, enabled.
bool PressItem(cDialog& dialog, uint16_t id);

}  // namespace ui
