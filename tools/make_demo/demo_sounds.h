#pragma once
// The demo's sounds: a short generated WAV file for each of the 17 system
// sounds and a little title tune as a MIDI file.
#include <cstdint>
#include <string>

#include "project/interface_texts.h"

namespace demo {

// The file of system sound n (program path), as System.dat names it.
extern const char* const kSystemSoundFiles[kSystemSoundCount];
// The title's music: its file, and the Bgm database entry that names it,
// which System.dat gives the title scene.
constexpr const char* kTitleMusicFile = "bgm\\Title.mid";
constexpr int32_t kTitleBgm = 1;

// The WAV file of system sound n: 22,050 Hz, 8 bits, mono.
std::string SystemSound(int32_t n);
// The title tune: a format 0 MIDI file.
std::string TitleMusic();

}  // namespace demo
