#pragma once
// Checks shared by the tests of the label lists: every list holds its values
// and then the empty string.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

// "8F ED" -> the bytes 0x8F 0xED.
inline std::string Bytes(const char* hex) {
  std::string out;
  char* end = nullptr;
  for (const char* p = hex; *p != '\0'; p = end)
    out.push_back(static_cast<char>(std::strtoul(p, &end, 16)));
  return out;
}

struct List {
  const char* name;
  const char* const* entries;
  size_t length;
  int32_t count;
  const char* first;
  const char* last;
};

#define LIST(array, count, first, last) List{#array, array, std::size(array), count, first, last}

// The list has `count` values, none empty except the one at `emptyValue`
// (-1: none), then the empty string; its first and last values are as given.
inline void ExpectLabelList(const List& l, int32_t emptyValue = -1) {
  SCOPED_TRACE(l.name);
  ASSERT_EQ(l.length, static_cast<size_t>(l.count) + 1);
  for (int32_t i = 0; i < l.count; ++i) {
    ASSERT_NE(l.entries[i], nullptr) << i;
    if (i != emptyValue) {
      EXPECT_STRNE(l.entries[i], "") << i;
    }
  }
  ASSERT_NE(l.entries[l.count], nullptr);
  EXPECT_STREQ(l.entries[l.count], "");
  EXPECT_STREQ(l.entries[0], l.first);
  EXPECT_STREQ(l.entries[l.count - 1], l.last);
}
