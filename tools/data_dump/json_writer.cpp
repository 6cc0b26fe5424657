#include "tools/data_dump/json_writer.h"

#include <cmath>
#include <cstdio>

#include "platform/text_codec.h"

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (level.filled) out_ += level.oneLine ? ", " : ",";
  level.filled = true;
  if (level.oneLine) return;
  out_ += '\n';
  out_.append(levels_.size() * 2, ' ');
}

void JsonWriter::Open(char bracket, bool oneLine) {
  BeforeValue();
  out_ += bracket;
  levels_.push_back(Level{false, oneLine});
}

void JsonWriter::Close(char bracket) {
  const Level level = levels_.back();
  levels_.pop_back();
  if (level.filled && !level.oneLine) {
    out_ += '\n';
    out_.append(levels_.size() * 2, ' ');
  }
  out_ += bracket;
  if (levels_.empty()) out_ += '\n';
}

void JsonWriter::Key(const std::string& utf8) {
  BeforeValue();
  Quote(utf8);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::Int(int64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::UInt(uint64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::Double(double value) {
  BeforeValue();
  if (!std::isfinite(value)) {
    out_ += "null";
    return;
  }
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  out_ += buffer;
}

void JsonWriter::Text(const std::string& cp932) { Utf8(text::Cp932ToUtf8(cp932)); }

void JsonWriter::Utf8(const std::string& utf8) {
  BeforeValue();
  Quote(utf8);
}

void JsonWriter::Quote(const std::string& utf8) {
  out_ += '"';
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (c < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", c);
          out_ += escape;
        } else {
          out_ += static_cast<char>(c);
        }
    }
  }
  out_ += '"';
}
