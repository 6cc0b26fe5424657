#pragma once
// What headless and repeatable runs add to the program: a clock that moves
// only while the program sleeps, a fixed date, and the presented frames
// counted, hashed and saved.
#include <cstdint>
#include <string>
#include <vector>

#include "core/frame_hash.h"
#include "shell/player_options.h"

// From now on time starts at 0 and moves only by sleeps, so every frame
// takes exactly its due time and nothing waits for the machine; the date is
// 2000-01-01 00:00:00.  Uninstall puts the machine's clock and date back.
void InstallVirtualClock();
void UninstallVirtualClock();


// Presented frames go through here on their way to the window: each is
// counted; with --frame-hash its number and hash are printed; the frames of
// --dump-frame are saved.
void InstallFrameOutput(const PlayerOptions& options);
void UninstallFrameOutput();
// Frames presented since the install.
uint32_t PresentedFrames();
// The frames to save that were not saved (not shown, or not written).
std::vector<FrameDump> MissingDumps();
