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
  // following each other, for a base block that stores every field of the
  // layout: each run's bytes lie `nFrom` bytes into the block (the bytes
  // of discarded fields between runs are read and dropped).  `nCopy` says
  // how the run is copied (CopyOf below).
  struct Read {
    ptrdiff_t nOffset = 0;
    size_t nFrom = 0;
    size_t nBytes = 0;
    uint8_t nCopy = 0;
  };
  // How a run of `bytes` is copied: as one byte, as two words of 2, 4 or 8
  // bytes that may overlap, or by memcpy.
  enum : uint8_t { kCopyByte, kCopyTwo16, kCopyTwo32, kCopyTwo64, kCopyMemcpy };
  static uint8_t CopyOf(size_t bytes) {
    if (bytes == 1) return kCopyByte;
    if (bytes >= 2 && bytes < 4) return kCopyTwo16;
    if (bytes >= 4 && bytes < 8) return kCopyTwo32;
    if (bytes >= 8 && bytes <= 16) return kCopyTwo64;
    return kCopyMemcpy;
  }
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
