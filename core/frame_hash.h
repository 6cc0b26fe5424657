#pragma once
// The hash that names a picture: 64-bit FNV-1a over each pixel's blue,
// green and red bytes in that order, rows top to bottom (the spare byte is
// no part of the picture).  Headless runs print it per frame; golden images keep it beside them.
#include <cstdint>

uint64_t HashFrame(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch);
