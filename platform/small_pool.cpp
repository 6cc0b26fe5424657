// The global operator new and delete over the small-block pool (see
// small_pool.h).  Loading and setting up a stage frees and asks again for
// thousands of small records, strings and vectors, more than the C
// library's per-size caches keep; its slower paths then cost a third of the
// set-up.  Here a block of the installing thread is one pop from or one
// push onto a list.
#include "platform/small_pool.h"

#include <sys/mman.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(PLAYER_SYSTEM_HEAP) || defined(__SANITIZE_ADDRESS__)
#define SMALL_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SMALL_POOL_OFF 1
#endif
#endif

#ifdef SMALL_POOL_OFF

namespace smallpool {
bool Install() { return false; }
bool Holds(const void*) { return false; }
std::size_t RangeBytesFor(std::uint64_t) { return 0; }  // nothing reserved
}  // namespace smallpool

#else

namespace {

constexpr std::size_t kPoolGrain = 16;  // also the alignment of every block
constexpr std::size_t kPoolClasses = smallpool::kLargestBlock / kPoolGrain;
static_assert(kPoolClasses <= 256, "a span's size class is kept in a byte");
// Each span serves one size; the range is only reserved, and a span's pages
// are made usable when the span is first carved.
constexpr std::size_t kSpanShift = 16;
constexpr std::size_t kSpanBytes = std::size_t{1} << kSpanShift;
constexpr std::size_t kRangeBytes = std::size_t{1} << 30;  // at most
constexpr std::size_t kSpanCount = kRangeBytes / kSpanBytes;
// The range reserved, and its spans: smaller than the most under a limit
// on the address space (see smallpool::RangeBytesFor).  Set once, before
// the range's start.
std::atomic<std::size_t> g_poolRangeBytes{kRangeBytes};
std::size_t g_poolSpanLimit = kSpanCount;

struct FreeBlock {
  FreeBlock* next;
};

// The range's start, or the top of the address space while there is no
// range (so that no block's offset from it falls inside the range).
std::atomic<std::uintptr_t> g_poolBase{std::uintptr_t{0} - kRangeBytes};
// The rest belongs to the installing thread alone.
constinit thread_local bool t_poolOwner = false;
FreeBlock* g_poolFree[kPoolClasses] = {};
char* g_poolCarve[kPoolClasses] = {};     // the unused tail of each size's span
char* g_poolCarveEnd[kPoolClasses] = {};
std::size_t g_poolSpansUsed = 0;
std::uint8_t g_poolSpanClass[kSpanCount] = {};
// Blocks freed by other threads, pushed without a lock and taken back all
// at once by the installing thread.
std::atomic<FreeBlock*> g_poolRemote{nullptr};

inline std::size_t PoolClassOf(std::size_t size) {
  return size == 0 ? 0 : (size - 1) / kPoolGrain;
}

inline bool InPool(const void* p, std::uintptr_t& offset) {
  offset = reinterpret_cast<std::uintptr_t>(p) - g_poolBase.load(std::memory_order_relaxed);
  return offset < g_poolRangeBytes.load(std::memory_order_relaxed);
}

void TakeBackRemote() {
  FreeBlock* b = g_poolRemote.exchange(nullptr, std::memory_order_acquire);
  const std::uintptr_t base = g_poolBase.load(std::memory_order_relaxed);
  while (b != nullptr) {
    FreeBlock* next = b->next;
    const std::size_t c =
        g_poolSpanClass[(reinterpret_cast<std::uintptr_t>(b) - base) >> kSpanShift];
    b->next = g_poolFree[c];
    g_poolFree[c] = b;
    b = next;
  }
}

// A block of size class `c` when its free list is empty; nullptr once the
// range is used up.
[[gnu::noinline]] void* PoolRefill(std::size_t c) {
  if (g_poolRemote.load(std::memory_order_relaxed) != nullptr) {
    TakeBackRemote();
    if (FreeBlock* b = g_poolFree[c]) {
      g_poolFree[c] = b->next;
      return b;
    }
  }
  const std::size_t blockBytes = (c + 1) * kPoolGrain;
  if (g_poolCarveEnd[c] - g_poolCarve[c] < static_cast<std::ptrdiff_t>(blockBytes)) {
    if (g_poolSpansUsed == g_poolSpanLimit) return nullptr;
    char* span = reinterpret_cast<char*>(g_poolBase.load(std::memory_order_relaxed)) +
                 g_poolSpansUsed * kSpanBytes;
    if (mprotect(span, kSpanBytes, PROT_READ | PROT_WRITE) != 0) return nullptr;
    g_poolSpanClass[g_poolSpansUsed++] = static_cast<std::uint8_t>(c);
    g_poolCarve[c] = span;
    g_poolCarveEnd[c] = span + kSpanBytes;
  }
  void* b = g_poolCarve[c];
  g_poolCarve[c] += blockBytes;
  return b;
}

inline void* PoolTake(std::size_t size) {
  if (size <= smallpool::kLargestBlock && t_poolOwner) {
    const std::size_t c = PoolClassOf(size);
    if (FreeBlock* b = g_poolFree[c]) {
      g_poolFree[c] = b->next;
      return b;
    }
    if (void* b = PoolRefill(c)) return b;
  }
  return std::malloc(size == 0 ? 1 : size);
}

inline void PoolGive(void* p) {
  std::uintptr_t offset = 0;
  if (!InPool(p, offset)) {
    std::free(p);
    return;
  }
  FreeBlock* b = static_cast<FreeBlock*>(p);
  if (t_poolOwner) {
    const std::size_t c = g_poolSpanClass[offset >> kSpanShift];
    b->next = g_poolFree[c];
    g_poolFree[c] = b;
    return;
  }
  FreeBlock* head = g_poolRemote.load(std::memory_order_relaxed);
  do {
    b->next = head;
  } while (!g_poolRemote.compare_exchange_weak(head, b, std::memory_order_release,
                                               std::memory_order_relaxed));
}

void* AlignedTake(std::size_t size, std::size_t align) {
  if (align <= kPoolGrain) return PoolTake(size);
  const std::size_t rounded = (size + align - 1) / align * align;
  return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

// What the throwing forms do on failure: call the new-handler and try
// again, or throw when there is none.
template <typename Take>
void* NewOrThrow(Take take) {
  for (;;) {
    if (void* p = take()) return p;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

inline void* PlainNew(std::size_t size) {
  if (void* p = PoolTake(size)) return p;
  return NewOrThrow([size] { return PoolTake(size); });
}

void* AlignedNew(std::size_t size, std::align_val_t align) {
  return NewOrThrow([size, align] { return AlignedTake(size, static_cast<std::size_t>(align)); });
}

void* PlainNewNoThrow(std::size_t size) noexcept {
  try {
    return PlainNew(size);
  } catch (...) {
    return nullptr;
  }
}

void* AlignedNewNoThrow(std::size_t size, std::align_val_t align) noexcept {
  try {
    return AlignedNew(size, align);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

namespace smallpool {

std::size_t RangeBytesFor(std::uint64_t addressLimit) {
  const std::uint64_t share = addressLimit / 16 / kSpanBytes * kSpanBytes;
  return share < kRangeBytes ? static_cast<std::size_t>(share) : kRangeBytes;
}

bool Install() {
  static bool installed = false;
  if (installed) return t_poolOwner;
  installed = true;
  // The reserved range counts against a limit on the address space
  // (`ulimit -v`) as if it were used: under one, the pool takes a share.
  std::size_t bytes = kRangeBytes;
  struct rlimit limit {};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    bytes = RangeBytesFor(limit.rlim_cur);
  if (bytes < kSpanBytes) return false;
  void* range = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (range == MAP_FAILED) return false;
  g_poolSpanLimit = bytes / kSpanBytes;
  g_poolRangeBytes.store(bytes, std::memory_order_relaxed);
  g_poolBase.store(reinterpret_cast<std::uintptr_t>(range), std::memory_order_relaxed);
  t_poolOwner = true;
  return true;
}

bool Holds(const void* p) {
  std::uintptr_t offset = 0;
  return InPool(p, offset);
}

}  // namespace smallpool

void* operator new(std::size_t size) { return PlainNew(size); }
void* operator new[](std::size_t size) { return PlainNew(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return PlainNewNoThrow(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return PlainNewNoThrow(size);
}
void* operator new(std::size_t size, std::align_val_t align) { return AlignedNew(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AlignedNew(size, align); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return AlignedNewNoThrow(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return AlignedNewNoThrow(size, align);
}

void operator delete(void* p) noexcept { PoolGive(p); }
void operator delete[](void* p) noexcept { PoolGive(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { PoolGive(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { PoolGive(p); }
void operator delete(void* p, std::size_t) noexcept { PoolGive(p); }
void operator delete[](void* p, std::size_t) noexcept { PoolGive(p); }
void operator delete(void* p, std::align_val_t) noexcept { PoolGive(p); }
void operator delete[](void* p, std::align_val_t) noexcept { PoolGive(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { PoolGive(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { PoolGive(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { PoolGive(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { PoolGive(p); }

#endif
