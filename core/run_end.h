#pragma once
// How a run of the player ends, and the one place that makes the program's
// exit status of it.  Every close request names its reason (PostCloseRequest,
// core/winmsg.h); the main window notes the reason of each close it takes,
// and the ends before the game runs (a cancelled start-up dialog, a second
// start, a start that failed) are reasons of the same kind.
#include <cstdint>

enum class RunEnd : uint8_t {
  // The user closed the game: the window's close button, Escape, Exit on
  // the title, quitting a stage started straight away, or a close request
  // from outside (a signal, a second start).  A window-system close carries
  // no reason, so this one is 0.
  kUserClosed = 0,
  kFramesDone,      // --frames: the last frame asked for was shown
  kCloseGoesOn,     // a close taken before, asked again where the game can end
  kStartCancelled,  // the start-up dialog was cancelled
  kSecondStartNo,   // a second start in the game folder was answered No
  kFailure,         // a failure ended the run, said in its box or on standard error
  kBadOptions,      // the command line cannot be used
};

// The exit status of a run that ended so: 0 for the ends the user chose or
// asked for, 1 for a failure, 2 for a command line that cannot be used.
int32_t ExitStatus(RunEnd end);
// The end that stands for both: the one with the higher exit status, `a`
// when both have the same.
RunEnd GraverEnd(RunEnd a, RunEnd b);
// The reason a close request's WM_CLOSE carries in its wParam; anything
// that is no reason (a close from the window system) is the user's.
RunEnd CloseReasonOf(uintptr_t wParam);

// The reasons of the close requests the main window took in this run, as
// one: the first, or a graver one that followed (GraverEnd); kUserClosed
// when it took none.
void NoteCloseTaken(RunEnd reason);
RunEnd ClosesTaken();
void ForgetClosesTaken();
