#pragma once
// The two counts of a record's base block, N (fields) and M (strings), as
// its registration at the current version gives them and as a saved file
// holds them, for the tables that pin every record class's layout.
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "core/record.h"
#include "tests/support/temp_dir.h"

struct RecordCounts {
  int32_t fields = -1;
  int32_t strings = -1;
  bool operator==(const RecordCounts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RecordCounts& c) {
  return out << "N " << c.fields << ", M " << c.strings;
}

// The descriptors registered at the current version.
inline RecordCounts RegisteredCounts(cRecord& record) {
  record.RegisterFields(nDataVersion);
  return {static_cast<int32_t>(record.Fields().size()),
          static_cast<int32_t>(record.Strings().size())};
}

// Saves `record` through its class's Save to `name` in `dir` and reads
// back N after the version word and M after the N field blocks.  -1 for a
// count the file does not hold.
inline RecordCounts SavedCounts(cRecord& record, const testing_support::TempDir& dir,
                                const std::string& name = "counts.dat") {
  RecordCounts c;
  if (record.SaveToFile(name) != 1) return c;
  const std::string bytes = dir.ReadFile(name);
  size_t at = 4;
  const auto read = [&](int32_t& value) {
    if (at + sizeof value > bytes.size()) return;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    at += sizeof value;
  };
  read(c.fields);
  // Save leaves the lists describing what it wrote.
  for (const RECORDFIELD& f : record.Fields())
    at += static_cast<size_t>(f.nCount) * static_cast<size_t>(f.nWidth);
  read(c.strings);
  return c;
}
