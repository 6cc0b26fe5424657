#include "engine/flow/compare.h"

#include "core/numeric.h"

int32_t CompareValues(int32_t a, int32_t b, int32_t op) {
  const int64_t x = a;
  const int64_t y = b;
  const int64_t ax = x < 0 ? -x : x;
  switch (op) {
    case 0:
      return x == y;
    case 1:
      return x != y;
    case 2:
      return x >= y;
    case 3:
      return x <= y;
    case 4:
      return x > y;
    case 5:
      return x < y;
    case 6:
      return y == 0 || ax % y == 0;
    case 7:
      return y != 0 && ax % y != 0;
    default:
      return 0;
  }
}

int32_t PercentRound(int32_t a, int32_t b) {
  const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
  const double p = product * 0.01;
  return DoubleToInt32(p >= 0 ? p + 0.5 : p - 0.5);
}
