#pragma once
// The program's own global operator new and delete (small_pool.cpp, a
// library of its own that only the programs wanting it link).  Blocks of up
// to 2048 bytes asked for by the thread that installed the pool come from
// free lists, one per size in steps of 16 bytes, carved from spans of one
// address range reserved up front; everything else goes to malloc.  A block
// is told apart by its address alone: one inside the range is the pool's,
// and it goes back to its size's free list (or, freed by another thread, to
// a list the installing thread takes back when it next needs blocks).
// Freed blocks are reused, so the pool holds at most what was once live.
//
// Builds with the sanitizers or for fuzzing keep the system's allocator
// (so that its checks stay): there Install does nothing.
#include <cstddef>
#include <cstdint>

namespace smallpool {

// Makes the calling thread the one whose small blocks come from the pool.
// Once per process, before other threads start; a later call does nothing.
// False if the range cannot be reserved (everything then goes to malloc).
bool Install();
// The range reserved under a limit on the address space of
// `addressLimit` bytes (the reservation counts against it as if used): a
// sixteenth of it, in whole spans, and 1 GiB at most (without a limit).
std::size_t RangeBytesFor(std::uint64_t addressLimit);
// Whether `p` lies in the pool's range.
bool Holds(const void* p);
// The largest size served from the free lists.
constexpr std::size_t kLargestBlock = 2048;

}  // namespace smallpool
