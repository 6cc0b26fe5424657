#pragma once
// Writing pictures to BMP and PNG files, for tests and for looking at what
// the drawing layer made.  Pixels are 0xAARRGGBB, top row first.
#include <cstdint>
#include <string>
#include <vector>

// A 32-bit BMP with a 108-byte header and bit-field masks for red, green,
// blue and alpha, rows bottom-up.  (Readers take a picture whose alpha is 0
// everywhere as opaque.)
std::string EncodeBmp32(const uint32_t* pixels, int32_t width, int32_t height);
// An 8-bit RGBA PNG; the image data is stored without compression.
std::string EncodePng(const uint32_t* pixels, int32_t width, int32_t height);

// Writes the picture through the host file service (a program path): PNG
// when the name ends in ".png" (any case), BMP otherwise.  False when the
// size is not positive or the file cannot be written.
bool WriteImageFile(const std::string& path, const uint32_t* pixels, int32_t width, int32_t height);
