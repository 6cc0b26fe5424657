#pragma once
// A request from outside to close the game (SIGTERM, as a second start of
// the game sends it): the handler only notes it; the event pump turns it
// into a close request of the main window, so the game saves and ends in
// order.
namespace hostsig {

// Installs the handler (again: no change).
void InstallCloseSignalHandler();
// True once for each noted request: the note is taken.
bool TakeCloseRequest();
// True while a request waits to be taken.
bool CloseRequested();

}  // namespace hostsig
