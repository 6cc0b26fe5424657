#pragma once
// Records that loaders start from instead of constructing one for every
// record they read.
#include <memory>

#include "core/record.h"

// The record `T()` makes, made once and kept for as long as the data
// version stays the one it was made at (a constructor clears the members
// registered at the version in force).  Files are read one at a time, so
// one kept record per class serves.
template <class T>
const T& FreshRecord() {
  struct cKept {
    int32_t nVersion = nDataVersion;
    T record;
  };
  static cKept kept;
  if (kept.nVersion != nDataVersion) {
    kept.record = T();
    kept.nVersion = nDataVersion;
  }
  return kept.record;
}

namespace fresh_record_detail {

// The present record of LoadOptionalFreshRecord, out of line: most optional
// records are absent, and that test is inlined into the loaders.
template <class T>
[[gnu::noinline]] bool LoadPresentRecord(cRecordFile& file, std::shared_ptr<T>& record) {
  auto fresh = std::make_shared<T>(FreshRecord<T>());
  fresh->Load(file);
  record = fresh;
  return !file.Damaged();
}

}  // namespace fresh_record_detail

// Reads an optional sub-record that SaveOptionalRecord wrote: a present
// record starts as a copy of FreshRecord<T>().
template <class T>
inline bool LoadOptionalFreshRecord(cRecordFile& file, std::shared_ptr<T>& record) {
  int32_t present = 0;
  if (!file.ReadInt32(present)) return false;
  if (present == 0) {  // any other value counts as present
    record.reset();
    return true;
  }
  return fresh_record_detail::LoadPresentRecord(file, record);
}
