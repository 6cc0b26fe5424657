#include "tools/data_dump/record_json.h"

#include <cstdint>
#include <cstring>

namespace {

void PrintValue(JsonWriter& json, const RECORDFIELD& field, const unsigned char* bytes) {
  switch (field.nType) {
    case kFieldFloat: {
      if (field.nWidth == 8) {
        double d;
        std::memcpy(&d, bytes, 8);
        json.Double(d);
      } else {
        float f;
        std::memcpy(&f, bytes, 4);
        json.Double(f);
      }
      return;
    }
    case kFieldUnsigned: {
      uint64_t u = 0;
      std::memcpy(&u, bytes, static_cast<size_t>(field.nWidth));  // little-endian
      json.UInt(u);
      return;
    }
    default: {
      uint64_t u = 0;
      std::memcpy(&u, bytes, static_cast<size_t>(field.nWidth));
      const int shift = 64 - 8 * field.nWidth;
      json.Int(static_cast<int64_t>(u << shift) >> shift);  // sign-extended
      return;
    }
  }
}

std::string NameOf(const std::vector<const char*>& names, size_t i, const char* kind) {
  if (i < names.size() && names[i] != nullptr) return names[i];
  return std::string(kind) + " " + std::to_string(i + 1);
}

}  // namespace

void PrintBaseBlock(JsonWriter& json, cRecord& record, const RecordNames& names) {
  record.RegisterFields(nDataVersion);
  const std::vector<RECORDFIELD>& fields = record.Fields();
  for (size_t i = 0; i < fields.size(); ++i) {
    const RECORDFIELD& field = fields[i];
    if (field.pData == nullptr) continue;  // a discard slot holds nothing
    const bool valid = field.nWidth == 1 || field.nWidth == 2 || field.nWidth == 4 ||
                       field.nWidth == 8;
    if (!valid || field.nCount < 0) continue;
    json.Key(NameOf(names.fields, i, "field"));
    const auto* bytes = static_cast<const unsigned char*>(field.pData);
    if (field.nCount == 1) {
      PrintValue(json, field, bytes);
      continue;
    }
    json.BeginArray(true);
    for (int32_t k = 0; k < field.nCount; ++k) PrintValue(json, field, bytes + k * field.nWidth);
    json.EndArray();
  }
  const std::vector<RECORDSTRING>& strings = record.Strings();
  for (size_t i = 0; i < strings.size(); ++i) {
    if (strings[i].pString == nullptr) continue;
    json.Key(NameOf(names.strings, i, "string"));
    json.Text(*strings[i].pString);
  }
}
