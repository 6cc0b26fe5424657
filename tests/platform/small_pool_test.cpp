#include "platform/small_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <set>
#include <thread>
#include <vector>

namespace {

// The pool serves the thread that installs it: here the test's own.
bool PoolInstalled() { return smallpool::Install(); }

bool AlignedTo(const void* p, std::size_t align) {
  return reinterpret_cast<std::uintptr_t>(p) % align == 0;
}

TEST(SmallPool, SmallSizesFromThePoolAlignedAndApart) {
  if (!PoolInstalled()) GTEST_SKIP() << "the system's allocator in this build";
  struct Case {
    std::size_t size;
    bool fromPool;
  };
  const Case cases[] = {{0, true},    {1, true},    {15, true},   {16, true},   {17, true},
                        {100, true},  {512, true},  {2047, true}, {2048, true}, {2049, false},
                        {8192, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    void* a = ::operator new(c.size);
    void* b = ::operator new[](c.size);
    EXPECT_EQ(smallpool::Holds(a), c.fromPool);
    EXPECT_EQ(smallpool::Holds(b), c.fromPool);
    EXPECT_TRUE(AlignedTo(a, 16));
    EXPECT_TRUE(AlignedTo(b, 16));
    // Both blocks are wholly usable and do not overlap.
    std::memset(a, 0xAA, c.size);
    std::memset(b, 0x55, c.size);
    for (std::size_t i = 0; i < c.size; ++i) {
      ASSERT_EQ(static_cast<unsigned char*>(a)[i], 0xAA);
    }
    ::operator delete(a, c.size);
    ::operator delete[](b);
  }
  // Alignments past 16 are the system's; up to 16 the pool's.
  void* wide = ::operator new(40, std::align_val_t{64});
  void* narrow = ::operator new(40, std::align_val_t{16}, std::nothrow);
  EXPECT_TRUE(AlignedTo(wide, 64));
  EXPECT_FALSE(smallpool::Holds(wide));
  EXPECT_TRUE(smallpool::Holds(narrow));
  ::operator delete(wide, std::align_val_t{64});
  ::operator delete(narrow, 40, std::align_val_t{16});
}

TEST(SmallPool, FreedBlocksAreReusedSoThePoolDoesNotGrow) {
  if (!PoolInstalled()) GTEST_SKIP() << "the system's allocator in this build";
  for (std::size_t size : {24, 200, 1500}) {
    SCOPED_TRACE(size);
    std::vector<void*> first(3000);
    for (void*& p : first) p = ::operator new(size);
    const std::set<void*> seen(first.begin(), first.end());
    for (void* p : first) ::operator delete(p);
    for (int round = 0; round < 3; ++round) {
      std::vector<void*> again(3000);
      for (void*& p : again) p = ::operator new(size);
      for (void* p : again) EXPECT_EQ(seen.count(p), 1u);
      for (void* p : again) ::operator delete(p);
    }
  }
}

TEST(SmallPool, OtherThreadsUseTheSystemAndMayFreePoolBlocks) {
  if (!PoolInstalled()) GTEST_SKIP() << "the system's allocator in this build";
  // Blocks of the pool freed by other threads come back to this one.
  std::vector<void*> handed(2000);
  for (void*& p : handed) p = ::operator new(64);
  const std::set<void*> expected(handed.begin(), handed.end());
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&handed, t] {
      // Another thread's own blocks come from the system, even small ones.
      void* own = ::operator new(64);
      EXPECT_FALSE(smallpool::Holds(own));
      for (std::size_t i = static_cast<std::size_t>(t); i < handed.size(); i += 4) {
        ::operator delete(handed[i], 64);
      }
      ::operator delete(own);
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::set<void*> back;
  std::vector<void*> taken;
  for (int i = 0; i < 20000 && back.size() < expected.size(); ++i) {
    void* p = ::operator new(64);
    taken.push_back(p);
    if (expected.count(p) != 0) back.insert(p);
  }
  EXPECT_EQ(back.size(), expected.size());
  for (void* p : taken) ::operator delete(p);
}

// The reserved range counts against a limit on the address space as if it
// were used: under one, the pool takes a sixteenth of it in whole 64 KiB
// spans, so that a limit of 1.2 GB leaves the game more than 1 GB.
TEST(SmallPool, UnderAnAddressSpaceLimitTheRangeTakesAShare) {
  if (!PoolInstalled()) GTEST_SKIP() << "the system's allocator in this build";
  const struct {
    std::uint64_t limit;
    std::size_t range;
  } cases[] = {
      {UINT64_MAX, std::size_t{1} << 30},
      {std::uint64_t{64} << 30, std::size_t{1} << 30},
      {1200000000, 74973184},
      {150u << 20, 9830400},
      {1u << 20, 65536},
      {1000000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    EXPECT_EQ(smallpool::RangeBytesFor(c.limit), c.range);
  }
}

}  // namespace
