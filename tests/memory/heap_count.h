#pragma once
// The bytes the program holds through operator new, counted by the global
// operator new and delete of heap_count.cpp (so only a program linking it
// counts).
#include <cstdint>

namespace heapcount {

// The bytes held now.
int64_t LiveBytes();
// The most held at once since the last ResetPeak.
int64_t PeakBytes();
void ResetPeak();

}  // namespace heapcount
