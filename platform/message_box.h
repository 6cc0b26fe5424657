#pragma once
// Message boxes shown by the platform where the program draws none of its
// own (the player draws every box itself, ui/message_box.h; tools and
// tests may not), and the test mode that answers them without a display.
//
// Test mode is on when the environment variable PLAYER_TEST_MODE is set to a
// non-empty value other than "0", or when a test switches it on.  Then every
// box writes its caption and text (UTF-8) to stderr and answers at once:
// with the next scripted answer when there is one (SetScriptedAnswers, or
// the comma-separated items of PLAYER_BOX_ANSWERS), otherwise with its
// default button.  A box takes the names ok, cancel, yes, no, abort, retry
// and ignore; the in-window dialogs take items of their own from the same
// script (ui/test_answers.h), and an item that is no button's name gives a
// box its default button.  The item "wait" holds the box the game draws
// (ui/message_box.h) open instead: it is drawn and waits for its answer as
// outside test mode (SDL's dummy driver shows it to no one), so that a test
// can ask a program waiting in a box to end; it writes "[box waits]
// CAPTION: TEXT" as it opens and its answer as every box does.
#include <cstdint>
#include <string>
#include <vector>

namespace msgbox {

// Box types and answers keep their Windows values.
constexpr uint32_t MB_OK = 0x0;
constexpr uint32_t MB_OKCANCEL = 0x1;
constexpr uint32_t MB_ABORTRETRYIGNORE = 0x2;
constexpr uint32_t MB_YESNOCANCEL = 0x3;
constexpr uint32_t MB_YESNO = 0x4;
constexpr uint32_t MB_RETRYCANCEL = 0x5;
constexpr uint32_t MB_TYPEMASK = 0xF;
constexpr uint32_t MB_ICONERROR = 0x10;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONWARNING = 0x30;
constexpr uint32_t MB_ICONINFORMATION = 0x40;
constexpr uint32_t MB_ICONMASK = 0xF0;
constexpr uint32_t MB_DEFBUTTON2 = 0x100;
constexpr uint32_t MB_DEFBUTTON3 = 0x200;
constexpr uint32_t MB_DEFMASK = 0xF00;

constexpr int32_t IDOK = 1;
constexpr int32_t IDCANCEL = 2;
constexpr int32_t IDABORT = 3;
constexpr int32_t IDRETRY = 4;
constexpr int32_t IDIGNORE = 5;
constexpr int32_t IDYES = 6;
constexpr int32_t IDNO = 7;

// The buttons of a box type, in order, and its default answer.
std::vector<int32_t> ButtonsOf(uint32_t type);
int32_t DefaultAnswer(uint32_t type);

// The answer that changes and loses nothing: Cancel, else No, else the
// only button (OK) or the first (Abort of abort, retry and ignore).
int32_t SafeAnswer(uint32_t type);

// Shows a box with CP932 caption and text; returns the button pressed.
// A box that cannot be shown (no display, none of its fonts, or the test
// switch of platform/host_faults.h) takes its safe answer, whatever its
// default button, and writes the question and the answer taken to stderr
// and to the note below.
int32_t Show(const std::string& textCp932, const std::string& captionCp932, uint32_t type);

// Where the line about a box that could not be shown goes besides stderr
// (the run report): "Box not shown: [caption] text -> answer", CP932, the
// text on one line.  nullptr for none.
using UnshownBoxNote = void (*)(const std::string& lineCp932);
void SetUnshownBoxNote(UnshownBoxNote note);

bool TestMode();
void SetTestMode(bool on);
// Answers for the next boxes in test mode, used in order.
void SetScriptedAnswers(const std::vector<int32_t>& answers);
// The same as items of the script, as PLAYER_BOX_ANSWERS gives them.
void SetScriptedItems(const std::vector<std::string>& items);
// Takes the next item of the script; false when none is left.
bool TakeScriptedItem(std::string& item);
// Takes the next item of the script when it is `item`; false otherwise
// (nothing taken).
bool TakeScriptedItemIf(const std::string& item);
// A box answered in test mode without Show (one held open by "wait"): its
// line on stderr and its entry in ShownBoxes.
void NoteTestAnswer(const std::string& textCp932, const std::string& captionCp932, uint32_t type,
                    int32_t answer);
// A box that could not be shown: its safe answer, with its line on stderr
// and in the note, as Show does.
int32_t NotShown(const std::string& textCp932, const std::string& captionCp932, uint32_t type);
// The answer a button's name stands for (0 for no button's name).
int32_t AnswerFromName(const std::string& name);
// The name of an answer ("ok", "cancel", ...); "?" for none.
const char* AnswerName(int32_t id);

// Every box shown in test mode, for tests to inspect (UTF-8).
struct ShownBox {
  std::string caption;
  std::string text;
  uint32_t type = 0;
  int32_t answer = 0;
};
const std::vector<ShownBox>& ShownBoxes();
void ClearShownBoxes();

}  // namespace msgbox
