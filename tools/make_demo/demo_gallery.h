#pragma once
// The gallery, a stage for free play that shows the rest of what stages
// can do.  A conductor floats over the floor and runs its tour once: every
// kind of movement, shot formation and shot flight, the summons, the flow,
// target, status and graphic commands, every character effect on itself
// and every screen effect, messages at every position (one kept by its ID,
// replaced and erased), pictures shown, replaced and erased, a colour tone,
// a background switched, sounds and both kinds of music.  A training dummy
// answers every event a character can meet with a flow of its own, each
// behind a condition of another kind; a gift box under the hero's feet and
// a music box beside it hold the item commands; the exit pad, a piece of
// the floor near the right end, clears the stage when the hero stands on
// it.
#include <cstdint>

#include "tools/make_demo/demo_stage.h"

class cDatabase;

namespace demo {

// The gallery's music: the same tune as a MIDI file and as an Ogg file.
constexpr const char* kGalleryMidiFile = "bgm\\Gallery.mid";
constexpr const char* kGalleryOggFile = "bgm\\Gallery.ogg";

// 'H' the hero on the gift box, 'K' the conductor, 'd' the dummy, 'm' the
// music box, 'X' the exit pad; '#' ground.
extern const MapStage kGalleryStage;

// The database entries the gallery adds after the show stage's: a
// character effect of every kind the show leaves out, the same for screen
// effects, and the two music entries.
void AddGalleryEntries(cDatabase& d);

// The two music files.
bool WriteGalleryMusic();

}  // namespace demo
