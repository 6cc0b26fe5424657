#pragma once
// The system surfaces the game scene draws from while a stage plays.
#include <cstdint>

// Points the eight background layer rows at the running stage's layer
// pictures (an empty name where a layer has none, is a plain fill or its
// picture cannot be used) and loads the rows play uses: all of them when
// the scene is entered from another scene, only the background layers when
// it follows itself.
// False when a row that must load did not.  Nothing is loaded while the
// drawing layer is not running (true).
bool LoadPlaySurfaces(int32_t bFollowsItself);
