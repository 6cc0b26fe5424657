#pragma once
// Start-up's transparent colour: one colour of 8-bit components, from which
// the drawing layer makes every form it keys with.
#include <cstdint>
#include <string>

struct KEYCOLOUR {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
};

// The project's colour when it draws in full colour (colour mode 1), else
// the colour of the palette picture's first pixel (top left) as the file
// gives it: its colour-table entry in an 8-bit file, its own components
// otherwise.  False when the picture cannot be read.
bool ChooseTransparentColour(const std::string& paletteFile, KEYCOLOUR& colour);

// Chooses the colour and gives it to the drawing layer (DDSetTransmit),
// which makes every form of it; a palette screen also takes its key index
// from the palette picture's first pixel (DDSetTransmitFromFile).  False
// (debug log "DDSetTransmit失敗") when the picture cannot be read.
bool SetTransparentColour(const std::string& paletteFile);
