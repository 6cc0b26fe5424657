#pragma once
// The test frame the player shows with --test-screen (shell/test_run.h),
// drawn through the drawing layer: a colour ramp (red across, green down), a white
// square that moves 4 pixels a frame from left to right and back, and the
// frame number in binary as 16 cells along the top (white 1, black 0, the
// lowest bit on the right).
#include <cstdint>

#include "media/draw/dd_types.h"

constexpr int32_t kTestSquareSize = 64;
constexpr int32_t kTestSquareTop = 208;

// Left edge of the square in frame `frame`.
int32_t TestSquareLeft(uint32_t frame);
// The ramp's colour at (x, y) of the 640 x 480 frame.
uint32_t TestRampColour(int32_t x, int32_t y);
// The ramp as a surface of the frame's size; false when it cannot be made.
bool MakeTestRamp(DDSURFACEDATA* ramp);
// Draws the ramp into its surface again (after the display was lost).
bool PaintTestRamp(DDSURFACEDATA* ramp);
// Draws frame `frame` on the back buffer.
void DrawTestFrame(uint32_t frame, DDSURFACEDATA* ramp);
