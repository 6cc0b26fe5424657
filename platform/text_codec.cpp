#include "platform/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace text {
namespace {

// One descriptor per direction and thread: an iconv_t must not be shared
// between threads, and opening one per call costs several times the
// conversion of a short string.
class Descriptor {
 public:
  Descriptor(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Descriptor() {
    if (ok()) iconv_close(cd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

const Descriptor& Cp932ToUtf8Descriptor() {
  thread_local Descriptor d("UTF-8", "CP932");
  return d;
}

const Descriptor& Utf8ToCp932Descriptor() {
  thread_local Descriptor d("CP932", "UTF-8");
  return d;
}

constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 character at p (n bytes left), 0 when
// the bytes there are not one.
size_t Utf8CharLength(const unsigned char* p, size_t n) {
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) lo = 0xA0;  // overlong
    if (c == 0xED) hi = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;  // overlong
    if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (n < len || p[1] < lo || p[1] > hi) return 0;
  for (size_t i = 2; i < len; ++i) {
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  }
  return len;
}

// What to do at a sequence the converter refused: the replacement to write
// and how many input bytes to pass over.
struct Skip {
  const char* replacement;
  size_t length;
};

Skip SkipCp932(const unsigned char*, size_t) { return {kReplacementUtf8, 1}; }

Skip SkipUtf8(const unsigned char* p, size_t n) {
  const size_t len = Utf8CharLength(p, n);
  return {"?", len == 0 ? 1 : len};
}

// Used only when the converter could not be opened (no gconv modules):
// ASCII passes, everything else is replaced.
template <typename SkipFn>
bool ConvertAsciiOnly(const std::string& in, std::string& out, SkipFn skip) {
  out.clear();
  bool exact = true;
  const auto* p = reinterpret_cast<const unsigned char*>(in.data());
  size_t i = 0;
  while (i < in.size()) {
    if (p[i] < 0x80) {
      out.push_back(static_cast<char>(p[i]));
      ++i;
      continue;
    }
    const Skip s = skip(p + i, in.size() - i);
    out += s.replacement;
    i += s.length;
    exact = false;
  }
  return exact;
}

template <typename SkipFn>
bool Convert(const Descriptor& d, const std::string& in, std::string& out, size_t sizeHint,
             SkipFn skip) {
  if (!d.ok()) return ConvertAsciiOnly(in, out, skip);
  iconv_t cd = d.get();
  iconv(cd, nullptr, nullptr, nullptr, nullptr);

  out.assign(sizeHint + 16, '\0');
  size_t used = 0;
  bool exact = true;
  char* src = const_cast<char*>(in.data());  // iconv's signature; never written
  size_t left = in.size();
  while (left > 0) {
    char* dst = out.data() + used;
    size_t room = out.size() - used;
    const size_t r = iconv(cd, &src, &left, &dst, &room);
    used = static_cast<size_t>(dst - out.data());
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // EILSEQ (refused) or EINVAL (cut off at the end): replace and go on.
    exact = false;
    const Skip s = skip(reinterpret_cast<const unsigned char*>(src), left);
    out.resize(used);
    out += s.replacement;
    used = out.size();
    out.resize(used + left * 3 + 16);
    src += s.length;
    left -= s.length;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(used);
  return exact;
}

}  // namespace

bool Cp932ToUtf8Exact(const std::string& cp932, std::string& utf8) {
  // Every CP932 byte yields at most three UTF-8 bytes.
  return Convert(Cp932ToUtf8Descriptor(), cp932, utf8, cp932.size() * 3, SkipCp932);
}

bool Utf8ToCp932Exact(const std::string& utf8, std::string& cp932) {
  // CP932 is never longer than the UTF-8 it came from.
  return Convert(Utf8ToCp932Descriptor(), utf8, cp932, utf8.size(), SkipUtf8);
}

std::string Cp932ToUtf8(const std::string& cp932) {
  std::string out;
  Cp932ToUtf8Exact(cp932, out);
  return out;
}

std::string Utf8ToCp932(const std::string& utf8) {
  std::string out;
  Utf8ToCp932Exact(utf8, out);
  return out;
}

bool IsValidUtf8(const std::string& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t i = 0;
  while (i < bytes.size()) {
    const size_t len = Utf8CharLength(p + i, bytes.size() - i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

}  // namespace text
