#pragma once
// The program's sound table: the 17 built-in sounds named by the project
// settings, then the project's own sounds from the Sound database, one
// voice each; and the sound-effect volume steps of the options.
//
// Place i < 17 holds built-in sound i.  Database entry i (from 1 on) sits
// at place 16 + i, so that entry 0, the none entry, is never loaded and
// place 16 keeps the last built-in sound.  Playing database sound i plays
// place 16 + i.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "media/sound/sound.h"

constexpr int32_t kBuiltInSoundCount = 17;

extern std::vector<SOUNDENTRY> g_SoundEntries;
extern std::vector<SOUNDPARAM> g_SoundParams;

// Lays out the table for the built-in file names and the database's file
// names (entry 0 included): 16 + the database's count places, never fewer
// than the 17 built-in ones.  A missing built-in name is an empty one (that
// place loads nothing).  Entries already loaded are released first.
void BuildSoundTable(const std::vector<std::string>& builtIn,
                     const std::vector<std::string>& database,
                     std::vector<SOUNDENTRY>& entries, std::vector<SOUNDPARAM>& params);

// The option's volume steps 0 to 10, in hundredths of a decibel.
constexpr std::array<int32_t, 11> kSeVolumeTable = {-10000, -3000, -2000, -1300, -800, -500,
                                                    -300,   -150,  -80,   -30,   0};
constexpr int32_t kDefaultSeVolumeStep = 7;
// The step's volume; a step outside 0 to 10 (a hand-edited options file)
// counts as the default step 7.
int32_t SeVolumeOf(int32_t step);

// Builds the table and loads it (DSLoadSounds) at the step's volume.
int32_t LoadSoundTable(const std::vector<std::string>& builtIn,
                       const std::vector<std::string>& database, int32_t seVolumeStep);
// Plays entry `index` of the program's table once (the window's answer to
// a sound request); an index outside the table is a fatal data error
// (checked access: the report line, a close request) and plays entry 0.
void PlaySoundTableEntry(int32_t index);

// Sets every voice of every entry to `volume` (the option scene's volume
// change).
void SetSoundTableVolume(std::vector<SOUNDENTRY>& entries, int32_t volume);
