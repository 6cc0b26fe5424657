#pragma once
// The test frame the player shows until the game's scenes exist: a colour
// ramp (red across, green down), a white square that moves 4 pixels a frame
// from left to right and back, and the frame number in binary as 16 cells
// along the top (white 1, black 0, the lowest bit on the right).
#include <cstdint>

constexpr int32_t kTestSquareSize = 64;
constexpr int32_t kTestSquareTop = 208;

// Left edge of the square in frame `frame`.
int32_t TestSquareLeft(uint32_t frame);
// Draws frame `frame` into 640 x 480 ARGB8888 pixels.
void DrawTestFrame(uint32_t frame, uint32_t* pixels);
