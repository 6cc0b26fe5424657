#pragma once
// A request from outside to close the game (SIGTERM, as a second start of
// the game sends it, or SIGINT from the terminal): the handler only notes
// it; the event pump turns it into a close request of the main window, so
// the game saves and ends in order.  From the first request on, every modal
// box or dialog closes at once with its safe answer (ui/modal_loop.h), so
// that nothing waits for a user who has asked the program to end.
namespace hostsig {

// Installs the handler for SIGTERM and SIGINT (again: no change).
void InstallCloseSignalHandler();
// True once for each noted request: the note is taken.
bool TakeCloseRequest();
// True while a request waits to be taken.
bool CloseRequested();
// True once a request has come, taken or not, for the rest of the run.
bool CloseEverRequested();

}  // namespace hostsig
