#include "project/ranking_text.h"

#include <cstdlib>

namespace {

// A width beyond any the program asks for is held to this.
constexpr int32_t kMostNumberDigits = 64;

}  // namespace

int32_t CountDigits(int32_t value) {
  int32_t digits = 1;
  while ((value /= 10) != 0 && digits < 10) ++digits;
  return digits;
}

void FormatNumber(std::string& out, int32_t value, int32_t digits, int32_t zeroFill,
                  int32_t plusSign) {
  const int32_t own = CountDigits(value);
  if (digits <= 0 || digits < own) digits = own;
  if (digits > kMostNumberDigits) digits = kMostNumberDigits;
  int64_t magnitude = std::llabs(int64_t{value});
  std::string text(static_cast<size_t>(digits), '0');
  for (int32_t i = digits - 1; i >= 0 && magnitude != 0; --i) {
    text[static_cast<size_t>(i)] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (zeroFill == 0)
    for (size_t i = 0; i + 1 < text.size() && text[i] == '0'; ++i) text[i] = ' ';
  out.clear();
  if (value < 0)
    out += '-';
  else if (plusSign != 0)
    out += '+';
  out += text;
}

void FormatTime(std::string& out, int32_t time) {
  std::string minutes;
  std::string seconds;
  std::string hundredths;
  FormatNumber(minutes, time / 100 / 60, 2, 1, 0);
  FormatNumber(seconds, time / 100 % 60, 2, 1, 0);
  FormatNumber(hundredths, time % 100, 2, 1, 0);
  out = minutes + ":" + seconds + "." + hundredths;
}
