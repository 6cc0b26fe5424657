#pragma once
// Shift JIS string helpers.
#include <cstdint>
#include <string>

#include "core/report.h"

// printf into a string; results are limited to 5119 bytes.
void FormatString(std::string& s, const char* format, ...) PLAYER_PRINTF(2, 3);
// Appends printf output (at most 5119 bytes of it) to a string.
void StringAppendF(std::string& s, const char* format, ...) PLAYER_PRINTF(2, 3);

// Cuts the string at its first zero byte; returns the new length.
int32_t ResyncString(std::string& s);

// The part of `s` (cut at its first zero) from `start` for `length` bytes.
// A negative start is moved to 0 and the length shortened by as much; a
// start past the end or a length of 0 or below gives the empty string.
std::string SubStr(const std::string& s, int32_t start, int32_t length);

// The byte at p is a lead byte and the next one a trail byte.
bool IsDoubleByteChar(const char* p);
// Characters of a text: a lead-trail pair counts once, "\n" not at all.
int32_t CountChars(const std::string& text);
// Characters of `value` written in decimal ("%d"): a minus sign counts.
int32_t DecimalLength(int32_t value);

// Asks the main window to play a sound effect and waits until it has:
// entry `index` of the loaded sound table.
void RequestSound(int32_t index);
// A definition's sound by its database number (16-bit, 0 none): the loaded
// table holds the 16 system sounds first.
void RequestUserSound(int32_t id);
