#pragma once
// A replay played from its start, as the title's replay item plays it once
// its dialog has loaded the file.
#include <cstdint>
#include <string>

#include "play/scene_game.h"


// Sets the run up as the replay item does (game mode 3 with its ranking
// switch, title item 4), reads the replay at `path` (a program path) into
// replay stream 1, the stage records and the save record, names the stage
// after the replay (a restart reads it again from there) and makes the game
// scene the next scene, entered as from the title.  0, with the scene
// manager's kind unchanged, when the file cannot be read.
int32_t StartReplay(const std::string& path);

// True while the run plays a replay.
bool ReplayPlaying();
