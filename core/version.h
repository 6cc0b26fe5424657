#pragma once
#include <cstdint>

// The data version: every data file begins with it, and the program reads
// files up to this version.
constexpr int32_t nDataVersion = 809;
// The program's version as the run report names it.
constexpr const char* kAppVersionText = "809";
