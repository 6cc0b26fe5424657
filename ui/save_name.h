#pragma once
// The names the save dialog takes: one file of the folder it shows, spelled
// so that it stays that one file wherever the game runs.
#include <string>

namespace ui {

// The file name a typed save name gives: a name that ends in
// "." + `extension` (letters in any case) keeps it, any other name gets it
// appended.  False (and `name` empty) when the typed text cannot be one
// file name:
// - nothing but dots and spaces before the extension (an empty name, ".",
//   "..");
// - a path: '\\' (not as a double-byte character's second byte) or '/',
//   a drive or any other ':';
// - a character no file name holds: control bytes, " < > | * ?, and bytes
//   that are no CP932 character;
// - a device name (CON, PRN, AUX, NUL, COM0-9, LPT0-9, CONIN$, CONOUT$),
//   with or without extensions after it.
bool MakeSaveFileName(const std::string& typed, const std::string& extension, std::string& name);

}  // namespace ui
