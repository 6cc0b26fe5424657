// The global operator new and delete, counting the bytes held: each block
// carries its size in a header of 16 bytes before it, so that the plain
// delete knows what it gives back.
#include "tests/memory/heap_count.h"

#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHeapCountHeader = 16;  // keeps malloc's alignment
int64_t g_nHeapLive = 0;
int64_t g_nHeapPeak = 0;

void* CountedAlloc(std::size_t size) noexcept {
  void* raw = std::malloc(size + kHeapCountHeader);
  if (raw == nullptr) return nullptr;
  *static_cast<std::size_t*>(raw) = size;
  g_nHeapLive += static_cast<int64_t>(size);
  if (g_nHeapLive > g_nHeapPeak) g_nHeapPeak = g_nHeapLive;
  return static_cast<char*>(raw) + kHeapCountHeader;
}

void CountedFree(void* p) noexcept {
  if (p == nullptr) return;
  void* raw = static_cast<char*>(p) - kHeapCountHeader;
  g_nHeapLive -= static_cast<int64_t>(*static_cast<std::size_t*>(raw));
  std::free(raw);
}

void* CountedNew(std::size_t size) {
  void* p = CountedAlloc(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

namespace heapcount {

int64_t LiveBytes() { return g_nHeapLive; }
int64_t PeakBytes() { return g_nHeapPeak; }
void ResetPeak() { g_nHeapPeak = g_nHeapLive; }

}  // namespace heapcount

void* operator new(std::size_t size) { return CountedNew(size); }
void* operator new[](std::size_t size) { return CountedNew(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { CountedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { CountedFree(p); }
