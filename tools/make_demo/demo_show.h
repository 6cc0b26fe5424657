#pragma once
// The demo's second stage, a short walk past everything the stage shows
// besides its objects: a guide greets the hero with a message that waits
// for button 1, holds the game for half a second and leaves a timed note
// over itself; the hero's shots spark where they hit and defeated walkers
// burst; an orb shakes the screen, flashes it red, shows a sign and hides
// the clouds; a lens on a pedestal zooms the screen there and back,
// blinks the hero and holds the game while its sparks play; the star at
// the end clears the stage.  Hills and clouds scroll behind and in front.
#include <cstdint>

#include "tools/make_demo/demo_stage.h"

class cDatabase;

namespace demo {

// 'H' the hero, 'm' the guide, 'w' a walker, 'o' the quake orb, 'z' the
// zoom lens, 'G' the goal star; '#' ground.
extern const MapStage kShowStage;

// The database entries the stage uses: effect 1 (sparks), character
// effects 1 (burst) and 2 (blink), screen effects 1 (shake) and 2 (zoom),
// picture 1 (the sign).
void AddShowEntries(cDatabase& d);

// Its pictures (effect strip, sign, hills, clouds).
bool WriteShowBitmaps();

}  // namespace demo
