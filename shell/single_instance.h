#pragma once
// One game at a time per game folder.  The running game holds a lock file
// in user_data; a second start asks whether to close the running one and
// start again, and then asks it to close (it saves and closes in order),
// ending it by force when it has not let go of the lock within 500 ms.
#include <string>

#include "platform/instance_lock.h"

// The host path of the lock file (user_data\Instance.lock), making the
// folder when it is missing; a link in the file's place is not followed
// (the lock replaces it).  False when it cannot be placed, with the errno
// (or host::kPathRefused) in `error` when given.
bool InstanceLockPath(std::string& hostPath, int* error = nullptr);

// The line a run with a window says once, on standard error and in the run
// report, when no lock can be had at all (`error` as InstanceLock's
// NoFileError: a folder in the lock file's place, a folder that cannot be
// written): the game runs, but a second start is not kept out.
std::string NoInstanceLockLine(int error);

// Takes the lock for this run (kept in `lock` until the program ends),
// asking as described above when another game holds it.  Anything but
// kGoOn ends the program at once: the user answered No (the user's
// choice), or the running game could not be ended ("プログラムの終了に失敗
// しました。", a failure).  Headless runs take no lock.  Without a lock file
// (a folder that cannot be written) the game runs without the check:
// `lock` is then not held and tells why.
enum class InstanceCheck { kGoOn, kAnsweredNo, kNotEnded };
InstanceCheck CheckSingleInstance(instance::InstanceLock& lock, const std::string& hostPath,
                                  bool headless);
