#pragma once
// Lays out the bytes of a data file field by field, little-endian, for
// fixtures of older layouts and damaged files.
#include <cstdint>
#include <cstring>
#include <string>

class ByteWriter {
 public:
  ByteWriter& i8(int8_t v) { return raw(&v, 1); }
  ByteWriter& u8(uint8_t v) { return raw(&v, 1); }
  ByteWriter& i16(int16_t v) { return raw(&v, 2); }
  ByteWriter& i32(int32_t v) { return raw(&v, 4); }
  ByteWriter& u32(uint32_t v) { return raw(&v, 4); }
  ByteWriter& f64(double v) { return raw(&v, 8); }
  // A stored string: length + 1, then the text and its zero (nothing for "").
  ByteWriter& str(const std::string& s) {
    i32(static_cast<int32_t>(s.size()) + 1);
    if (!s.empty()) raw(s.c_str(), s.size() + 1);
    return *this;
  }
  ByteWriter& bytes(const std::string& b) { return raw(b.data(), b.size()); }

  const std::string& data() const { return data_; }
  // The bytes without the last n (a file that ends early).
  std::string truncated(size_t n) const { return data_.substr(0, data_.size() - n); }

 private:
  ByteWriter& raw(const void* p, size_t n) {
    data_.append(static_cast<const char*>(p), n);
    return *this;
  }
  std::string data_;
};

// Hex dump for failure messages: "29 03 00 00 ...".
inline std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}
