#pragma once
// Bounds-checked access to the program's vectors and lists.
//
// A bad index is a fatal data error of the running game: the line
// "err V[index] ( count , size )" goes to the debug log and the run report,
// the main window is asked to close, and the caller still gets an element to
// go on with (element 0, or for lists a shared default element).  An empty
// vector has no element to give and raises std::out_of_range.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// The element size printed in the error line is the size the element had in
// the 32-bit program, so that reports read the same on every machine.  A
// class states it with `static constexpr int32_t kOriginalSize = N;`.
template <class T, class = void>
struct OriginalSizeOf {
  static constexpr int32_t value = static_cast<int32_t>(sizeof(T));
};
template <class T>
struct OriginalSizeOf<T, std::void_t<decltype(T::kOriginalSize)>> {
  static constexpr int32_t value = T::kOriginalSize;
};
template <class T>
struct OriginalSizeOf<T*, void> {
  static constexpr int32_t value = 4;
};
template <class T>
struct OriginalSizeOf<std::shared_ptr<T>, void> {
  static constexpr int32_t value = 8;
};
template <>
struct OriginalSizeOf<std::string, void> {
  static constexpr int32_t value = 28;
};

// Called with the error line after each bad index is reported; null (the
// default) calls nothing.  The fuzz target that plays stages makes a bad
// index a fault through it.
using BadIndexHook = void (*)(const std::string& line);
void SetBadIndexHook(BadIndexHook hook);
// How many bad indexes have been reported so far.
uint64_t BadIndexReports();

namespace checked_detail {
// Writes the error line to both logs, posts the close request and calls
// the hook.
void ReportBadIndex(char kind, int32_t index, int32_t count, int32_t elementSize);
[[noreturn]] void ThrowEmpty();
}  // namespace checked_detail

template <class T, class A>
T& CheckedAt(std::vector<T, A>& v, int32_t index) {
  if (index >= 0 && static_cast<uint32_t>(index) < static_cast<uint32_t>(v.size()))
    return v[static_cast<size_t>(index)];
  checked_detail::ReportBadIndex('V', index, static_cast<int32_t>(v.size()),
                                 OriginalSizeOf<T>::value);
  if (v.empty()) checked_detail::ThrowEmpty();
  return v[0];
}

template <class T, class A>
const T& CheckedAt(const std::vector<T, A>& v, int32_t index) {
  return CheckedAt(const_cast<std::vector<T, A>&>(v), index);
}

// The same for an array of fixed size, reported as a vector.
template <class T, size_t N>
T& CheckedAt(std::array<T, N>& a, int32_t index) {
  static_assert(N > 0, "an empty array has no element to give");
  if (index >= 0 && static_cast<uint32_t>(index) < static_cast<uint32_t>(N))
    return a[static_cast<size_t>(index)];
  checked_detail::ReportBadIndex('V', index, static_cast<int32_t>(N), OriginalSizeOf<T>::value);
  return a[0];
}

template <class T, size_t N>
const T& CheckedAt(const std::array<T, N>& a, int32_t index) {
  return CheckedAt(const_cast<std::array<T, N>&>(a), index);
}

template <class T, class A>
T& CheckedListAt(std::list<T, A>& l, int32_t index) {
  if (index >= 0 && static_cast<uint32_t>(index) < static_cast<uint32_t>(l.size()))
    return *std::next(l.begin(), index);
  checked_detail::ReportBadIndex('L', index, static_cast<int32_t>(l.size()),
                                 OriginalSizeOf<T>::value);
  static T fallback{};
  return fallback;
}

template <class T, class A>
void CheckedFill(std::vector<T, A>& v, const T& value) {
  static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, uint8_t>,
                "CheckedFill serves 32-bit and 8-bit integers");
  const int32_t count = static_cast<int32_t>(v.size());
  for (int32_t i = 0; i < count; ++i) CheckedAt(v, i) = value;
}
