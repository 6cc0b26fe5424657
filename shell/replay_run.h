#pragma once
// Replays from the command line: one played from the start as the title's
// replay item plays it after its dialog, and the last attempt's input saved
// when the program ends.
#include <string>

// Reads the replay at `hostPath` (UTF-8) into replay stream 1, the stage
// records and the save record, and makes the game scene the first scene, in
// replay mode.  False with `error` set when the file cannot be read.
bool StartReplayAtStart(const std::string& hostPath, std::string& error);

// Writes replay stream 1 (the input of the last attempt at the stage) with
// the stage and the save record as they were when that attempt started, as
// the save key F1 does, to `hostPath`.  False with `error` set when the
// game records no replays, the run played a replay or nothing was
// recorded; false with `error` empty when the file cannot be written (the
// record writer has said so, with why).
bool SaveReplayAtEnd(const std::string& hostPath, std::string& error);
