#pragma once
// A close asked for while the game's files load (a signal, the window's
// close button, a close request posted to the main window and not yet
// taken) stops the load where it is.  The long loads look for one between
// files and every so often inside their long conversions (records, wave
// samples, picture rows), so that a start ends within a moment of the
// close.  A load so stopped is no damaged file: its caller, and every
// caller above it that would tell a failure (a box, a line of the run
// report or the debug log), says nothing of it, and the run ends as the
// close ends it.
#include "core/run_end.h"

// Whether a close waits for a load to stop at: the note of a signal and a
// close request posted to the main window are looked at every call, the
// window's close button at most every few milliseconds (reading the window
// system's events costs more than a look at a flag).  Once true, true until
// the event pump runs next (it takes the close).  The readers of pictures
// and sounds ask it wherever they are called from: those are always the
// game's own files.
bool CloseStopsLoad();
// The same for the reading of a record file, true only while a
// cLoadStopScope is open: record files are the user's too (saves, options,
// rankings, replays, stages), and those are always read whole.
bool CloseStopsRecordLoad();
// True when a load stopped for a close since the event pump last ran: the
// load's failure is the close's, and is told by nobody.  `reason` (may be
// null) is the close's.
bool LoadStoppedForClose(RunEnd* reason = nullptr);
// The event pump takes the waiting close: loads go on again.
void ForgetLoadStop();

// The record files of the game's own data (the database, System.dat, the
// world map and its palette) are read inside one of these, by callers that
// end quietly when a load stops.  Outside one every record file is read
// whole, so that no user file is ever taken for damaged because of a close.
class cLoadStopScope {
 public:
  cLoadStopScope();
  ~cLoadStopScope();
  cLoadStopScope(const cLoadStopScope&) = delete;
  cLoadStopScope& operator=(const cLoadStopScope&) = delete;
};
