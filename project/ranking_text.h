#pragma once
// The number and time texts of the ranking table and the result panel.
#include <cstdint>
#include <string>

// The number of decimal digits of `value`'s magnitude, 1 to 10.
int32_t CountDigits(int32_t value);
// `digits` digits of |value| with leading zeros (at least the value's own
// digit count; 0 means just those); without `zeroFill` the leading zeros
// become spaces, the last digit staying a digit.  "-" before a negative
// value, and with `plusSign` "+" before any other.
void FormatNumber(std::string& out, int32_t value, int32_t digits, int32_t zeroFill,
                  int32_t plusSign);
// A time in 1/100 s as minutes:seconds.hundredths, the minutes and seconds
// at least two digits each: 6125 is "01:01.25".
void FormatTime(std::string& out, int32_t time);
