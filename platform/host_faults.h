#pragma once
// A test switch of the host file service: makes one call of an operation
// fail as a full, failing or read-only disk would, so that tests can walk a
// writer through every step at which it can fail.
//
// The service counts its own calls of each operation: opening a file or a
// folder (OpenFile, the durable writer's temporary, the folder it syncs),
// writing (the durable writer), syncing a file or folder to the disk,
// renaming (Rename, the durable writer) and creating a folder.
#include <cstdint>
#include <string>

namespace host {

enum class FaultOp : uint8_t { kOpen, kWrite, kSync, kRename, kMkdir };
constexpr int kFaultOpCount = 5;

// From now on the k-th call (k >= 1, counted from this call) of `op` fails
// with `error` (ENOSPC, EIO, EACCES, EROFS, ...); every other call goes on
// as usual.  A failing write first stores half of its bytes, as a write cut
// short by a full disk does.  k = 0 turns the switch off for `op`.
void FailNthCall(FaultOp op, uint32_t k, int error);
// Turns every switch off and sets every count back to 0.
void ClearFaults();
// Calls of `op` since the last FailNthCall for it or ClearFaults.
uint32_t FaultCallCount(FaultOp op);
// True once the switch of `op` has made its call fail.
bool FaultFired(FaultOp op);

// Makes every message box fail to show, as it does where there is no
// display or the display has none of the fonts the box needs; false shows
// them again, and so does ClearFaults.
void FailMessageBoxes(bool on);
bool MessageBoxesFail();

// Whether PLAYER_FAIL_MAKE (below) names `what` in this run.
bool MakingFailsForTest(const std::string& what);

}  // namespace host

// The player run as a program in test mode (platform/message_box.h) takes
// five switches from its environment.  PLAYER_FAIL_OPEN="N PATH" makes the
// N-th opening of the program path PATH for reading fail as a missing file
// does, so that a script can fail a file the game reads again later (PATH
// "*": the N-th opening of every file).  PLAYER_FAIL_READ="N PATH" makes
// it fail with EIO, as a failing disk does, and
// PLAYER_FAIL_READ_MEMORY="N PATH" with ENOMEM, as the memory run out
// before the file is read whole does (each counts the openings itself).
// PLAYER_FAIL_SYNC="N PATH" makes the N-th durable write of PATH that
// reaches the disk fail at its sync with ENOSPC, as a full disk does; with
// PATH "*" the N-th such write of every file fails.  PLAYER_FAIL_MAKE="WHAT"
// makes something the drawing layer makes fail for the whole run, as a
// display without room for it would: "drawing" its set-up in either mode,
// "fonts" the fonts' work surfaces.
