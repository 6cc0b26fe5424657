#pragma once
// A close asked for while the game's files load (a signal, the window's
// close button, a close request posted to the main window and not yet
// taken) stops the load where it is.  The long loads look for one between
// files and every so often inside their long conversions (records, wave
// samples, picture rows), so that a start ends within a moment of the
// close.  A load so stopped is no damaged file: its caller says nothing of
// it, and the run ends as the close ends it.
#include "core/run_end.h"

// Whether a close waits for a load to stop at, while a cLoadStopScope is
// open (false outside one): the note of a signal and a
// close request posted to the main window are looked at every call, the
// window's close button at most every few milliseconds (reading the window
// system's events costs more than a look at a flag).  Once true, true until
// the event pump runs next (it takes the close).
bool CloseStopsLoad();
// True when a load stopped for a close since the event pump last ran: the
// load's failure is the close's, and is told by nobody.  `reason` (may be
// null) is the close's.
bool LoadStoppedForClose(RunEnd* reason = nullptr);
// The event pump takes the waiting close: loads go on again.
void ForgetLoadStop();

// The loads that may stop for a close are those of the game's own files
// whose callers end quietly when they do (the data files, sounds and
// pictures of the start and of a scene): each opens one of these around
// them.  Outside one every load is read whole, so that no user file is
// ever taken for damaged because of a close, nor a picture of a running
// stage.
class cLoadStopScope {
 public:
  cLoadStopScope();
  ~cLoadStopScope();
  cLoadStopScope(const cLoadStopScope&) = delete;
  cLoadStopScope& operator=(const cLoadStopScope&) = delete;
};
