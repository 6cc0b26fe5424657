#pragma once
// The game thread's requests to the window thread, and the suspension of
// the worker threads around the window thread's dialogs.
//
// A request clears its done flag, sends the main window its message and
// then waits, pumping, until the window procedure has set the flag (a send
// runs the procedure at once, so the flag is normally set when the send
// returns).  The wait also ends when the main window is gone or the
// calling thread was told to quit; the result then stays 0.
#include <cstdint>

#include "core/winmsg.h"

constexpr uint32_t WM_REQ_NAMEENTRY = WM_USER + 1;   // name-entry dialog
constexpr uint32_t WM_REQ_STAGEFILE = WM_USER + 2;   // stage file dialog and load
constexpr uint32_t WM_REQ_REPLAYFILE = WM_USER + 3;  // replay file dialog and load
constexpr uint32_t WM_REQ_REPLAYSAVE = WM_USER + 4;  // replay save dialog; wParam the buffer
constexpr uint32_t WM_REQ_SOUND = WM_USER + 5;       // sound effect wParam
constexpr uint32_t WM_REQ_BGM = WM_USER + 6;         // music: wParam 0-3 scene slot, 4 stage
constexpr uint32_t WM_REQ_RESTORE = WM_USER + 100;   // the display again after a lost device

// Written by the window procedure: the done flags last, after the result.
extern int32_t g_bNameDialogDone;
extern int32_t g_bRequestDone;
// 1 when the dialog gave a file and it was loaded or saved; 0 when the
// dialog was cancelled or the file failed (the window has said why).
extern int32_t g_bRequestResult;

// The name-entry dialog; the name is in the string the dialog is bound to.
void RequestNameEntry();
// The file requests: 1 when a file was chosen and loaded (a stage for free
// play, a replay) or saved (the replay of the current attempt, buffer 0,
// or of the one before, buffer 1); 0 when the dialog was cancelled or the
// file could not be loaded or saved.
int32_t RequestStageFile();
int32_t RequestReplayFile();
int32_t RequestReplaySave(int32_t buffer);  // 0 or 1: which replay buffer
// The music of a scene slot (0 title, 1 world map and its menu, 2
// challenge, 3 option), or the stage music by Bgm.dat index (0 stops it).
void RequestSceneBgm(int32_t slot);
void RequestStageBgm(int32_t bgmIndex);

// The game, pause, ranking and stage-loading threads, in that order.
void SuspendAllThreads();
void ResumeAllThreads();
