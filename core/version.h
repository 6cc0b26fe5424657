#pragma once
#include <cstdint>

// The data version of this program: every data file begins with the version
// that wrote it, and files up to this version are read.
constexpr int32_t kCurrentDataVersion = 809;
// The program's version as the run report names it.
constexpr const char* kAppVersionText = "809";
