#pragma once
// Frames saved as BMP files for headless checks.
#include <cstdint>
#include <string>

// A bottom-up 24-bit BMP (BITMAPINFOHEADER, rows padded to 4 bytes) of
// ARGB8888 pixels; alpha is dropped.
std::string EncodeBmp24(const uint32_t* pixels, int32_t width, int32_t height);
// Writes a 640 x 480 frame to a host path (UTF-8) through the host file
// service; false when the file cannot be written.
bool SaveFrameBmp(const std::string& hostPath, const uint32_t* pixels);
