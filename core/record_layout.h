#pragma once
// A record class's registration at one data version, as offsets from the
// record (its cRecord part): made once from one record and shared by every
// record of the class.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/record.h"

struct RECORDLAYOUT {
  struct Field {
    ptrdiff_t nOffset = 0;
    int32_t nCount = 0;
    int8_t nWidth = 0;
    int8_t nType = kFieldSigned;
    bool bDiscard = false;
  };
  struct String {
    ptrdiff_t nOffset = 0;
    bool bDiscard = false;
  };
  // The fields' bytes as runs of members that follow each other, for Clear.
  struct Run {
    ptrdiff_t nOffset = 0;
    size_t nBytes = 0;
  };
  // The stored fields' bytes in file order, as runs that land on members
  // following each other (or, with bSkip, that are read and dropped), for
  // a base block that stores every field of the layout.
  struct Read {
    ptrdiff_t nOffset = 0;
    size_t nBytes = 0;
    bool bSkip = false;
  };
  std::vector<Field> fields;
  std::vector<String> strings;
  std::vector<Run> zeroRuns;
  std::vector<Read> reads;
  size_t nReadBytes = 0;  // the runs' bytes together
};

// The layout of `record`'s lists as just registered, when every member
// they name lies within [start, start + bytes), the whole object; null when
// one lies outside it (a global, another object, the heap).
std::unique_ptr<RECORDLAYOUT> MakeRecordLayout(const cRecord& record,
                                               const std::vector<RECORDFIELD>& fields,
                                               const std::vector<RECORDSTRING>& strings,
                                               const void* start, size_t bytes);
