#pragma once
// The bound on what the pictures loaded from files hold together.  Each
// picture is bounded on its own (bmp_reader.h: 2^26 pixels), but a small
// file can claim a large picture (an RLE file of a kilobyte can fill 8192
// x 8192 pixels), so that a few of them would take gigabytes before a
// stage starts.  A surface made from a picture file counts its pixels
// from then until it is freed (cPixelSurface::CountAsPicture); a picture
// that would pass the bound beside those held is refused before it is
// decoded, as a damaged one is.
#include <cstdint>

// 2^27 pixels, 512 MiB at 32 bits: two pictures at the bound of one, 436
// times the 640 x 480 screen.  A game's pictures hold a few million pixels
// in all, some tens of millions at the most.
constexpr int64_t kMaxPicturePixelsHeld = int64_t{1} << 27;

// The pixels the counted surfaces hold now.
int64_t PicturePixelsHeld();
// The pixels a picture loaded now may have: the bound less those held.
int64_t PicturePixelsLeft();
// Called by the surfaces as they begin and end counting.
void AddPicturePixels(int64_t pixels);
// Tests: `pixels` in place of kMaxPicturePixelsHeld; 0 restores it.
void SetPicturePixelsBoundForTest(int64_t pixels);
