#pragma once
// u8"" literals are char8_t in C++20; tests compare them with std::string.
#include <string>

inline std::string Utf8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }
