#pragma once
// Japanese text in the source: "ステージ"_sj is the CP932 bytes of the text
// between the quotes, converted while compiling.  The source stays UTF-8 and
// readable; the program sees the same bytes a string literal in CP932 would
// give: `"ステージ"_sj` is a `const char (&)[N]` to a constant array ending in
// a zero byte, so it goes wherever a string literal goes (a `const char*`,
// a std::string or std::string_view, a constexpr table, sizeof) and costs
// nothing at run time.
//
// A character that CP932 cannot hold, or text that is not UTF-8 (a "\x82"
// escape among the text), is a compile error that names
// CharacterHasNoCp932Form or TextIsNotUtf8.  Escapes that are ASCII ("\n",
// "\0", "\\") pass through; a raw CP932 byte is written in a literal of its
// own without the suffix.  The table is glibc iconv's "CP932"
// (platform/cp932_table.h), the converter the program uses at its edges.
//
// tools/check_literals.sh (a test) refuses a literal with text beyond ASCII
// that has neither this suffix nor a u8 prefix.
#include <cstddef>
#include <cstdint>

#include "platform/cp932_table.h"

namespace text::cp932_literal {

// The UTF-8 literal, as a template argument.
template <size_t N>
struct Utf8Text {
  char bytes[N];
  consteval Utf8Text(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

// Never defined: reaching one during the conversion stops the compiler with
// its name.
void TextIsNotUtf8();
void CharacterHasNoCp932Form();

// The helpers below run only inside the conversion (constant evaluation).
struct Decoded {
  char32_t unicode;
  size_t length;
};

constexpr Decoded DecodeUtf8(const char* p, size_t left) {
  const auto byte = [p](size_t i) { return static_cast<unsigned char>(p[i]); };
  const unsigned char c = byte(0);
  if (c < 0x80) return {c, 1};
  size_t length = 0;
  char32_t unicode = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
    unicode = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    unicode = c & 0x0F;
    if (c == 0xE0) lo = 0xA0;  // overlong
    if (c == 0xED) hi = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    unicode = c & 0x07;
    if (c == 0xF0) lo = 0x90;  // overlong
    if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    TextIsNotUtf8();
  }
  if (left < length) TextIsNotUtf8();
  if (byte(1) < lo || byte(1) > hi) TextIsNotUtf8();
  for (size_t i = 1; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) TextIsNotUtf8();
    unicode = unicode << 6 | (byte(i) & 0x3F);
  }
  return {unicode, length};
}

// The CP932 code of a character: one byte below 0x100, else lead * 256 + trail.
constexpr uint16_t Cp932Of(char32_t unicode) {
  if (unicode < 0x80) return static_cast<uint16_t>(unicode);
  using cp932_table::kUnicodeToCp932;
  size_t lo = 0, hi = cp932_table::kCount;
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (kUnicodeToCp932[mid].unicode < unicode) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  if (lo == cp932_table::kCount || kUnicodeToCp932[lo].unicode != unicode) {
    CharacterHasNoCp932Form();
  }
  return kUnicodeToCp932[lo].cp932;
}

// Converts the text into `out` (when given) and returns its length, the
// ending zero included.
template <size_t N>
constexpr size_t Convert(const Utf8Text<N>& text, char* out) {
  size_t n = 0;
  for (size_t i = 0; i < N;) {
    const Decoded d = DecodeUtf8(text.bytes + i, N - i);
    const uint16_t code = Cp932Of(d.unicode);
    if (code > 0xFF) {
      if (out != nullptr) out[n] = static_cast<char>(code >> 8);
      ++n;
    }
    if (out != nullptr) out[n] = static_cast<char>(code & 0xFF);
    ++n;
    i += d.length;
  }
  return n;
}

template <size_t M>
struct Cp932Text {
  char bytes[M];
};

template <size_t M, size_t N>
constexpr Cp932Text<M> ToCp932(const Utf8Text<N>& text) {
  Cp932Text<M> out{};
  Convert(text, out.bytes);
  return out;
}

// One constant array per distinct text, shared by every unit that uses it.
template <Utf8Text T>
inline constexpr Cp932Text<Convert(T, nullptr)> kStored = ToCp932<Convert(T, nullptr)>(T);

}  // namespace text::cp932_literal

#if defined(__clang__)
// Clang 14 crashes when it prints a call of the standard form (a template
// whose one parameter is a class) in a note, and refuses a consteval call in
// a default argument, so under clang the literal comes as a pack of its
// bytes, the extension both compilers know, and the operator is constexpr:
// the conversion is still done while compiling (kStored is a constant), and
// the call is always inlined.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
template <typename C, C... Bytes>
[[gnu::always_inline]] constexpr const auto& operator""_sj() {
  static_assert(sizeof(C) == 1, "a _sj literal is a plain \"...\" literal");
  using text::cp932_literal::Utf8Text;
  return text::cp932_literal::kStored<Utf8Text<sizeof...(Bytes) + 1>({Bytes..., '\0'})>.bytes;
}
#pragma clang diagnostic pop
#else
template <text::cp932_literal::Utf8Text T>
consteval const auto& operator""_sj() {
  return text::cp932_literal::kStored<T>.bytes;
}
#endif
