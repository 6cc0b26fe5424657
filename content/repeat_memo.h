#pragma once
// Records whose bytes repeat ones read before them in the same file.
//
// A stage's characters often hold flows (and flows commands) that are the
// same as ones read before them.  While one stage file is read, reading a
// flow or a command depends on its bytes alone (the versions, the switches
// and the database counts stay as they are), and on how deep it lies among
// the flow lists (a list too deep damages the file).  So one whose bytes,
// from where it starts, repeat those of one read before at the same depth
// reads as a copy of that one, and takes the same bytes; unless reading
// that one reported a bad index, which reading it again would report
// again.  A memo keeps the bytes of the last few records read, and the
// records read from bytes met more than once.
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "core/checked.h"
#include "core/record.h"

template <class T>
class cRepeatMemo {
 public:
  // A record's bytes, met once or more; the record read from them is kept
  // from the second time on (most records are met once, and a copy kept
  // of each would cost more than it saves).
  struct Entry {
    const cRecordFile* file = nullptr;
    size_t start = 0;
    size_t bytes = 0;
    int32_t depth = 0;
    uint64_t used = 0;
    std::optional<T> record;
  };

  // The bytes met before that the file repeats from where it stands, at
  // `depth`; null when there are none.
  Entry* Find(const cRecordFile& file, int32_t depth) {
    if (file.Damaged()) return nullptr;
    const unsigned char* now = file.BytesAt(file.Offset());
    for (Entry& e : entries_) {
      if (e.file != &file || e.depth != depth || file.Remaining() < e.bytes) continue;
      if (std::memcmp(now, file.BytesAt(e.start), e.bytes) != 0) continue;
      e.used = ++clock_;
      return &e;
    }
    return nullptr;
  }

  // Notes the bytes of `file` from `start` to where it stands, just read
  // at `depth` into a record, in place of the entry used longest ago.
  void Note(const cRecordFile& file, size_t start, int32_t depth) {
    Entry* slot = &entries_[0];
    for (Entry& e : entries_)
      if (e.used < slot->used) slot = &e;
    slot->file = &file;
    slot->start = start;
    slot->bytes = file.Offset() - start;
    slot->depth = depth;
    slot->used = ++clock_;
    slot->record.reset();
  }

 private:
  std::array<Entry, 4> entries_;
  uint64_t clock_ = 0;
};

// A list of records as LoadRecordList reads it, each element that repeats
// one in `memo` copied from there.
template <class T>
bool LoadRecordListRepeats(cRecordFile& file, std::vector<T>& list, const T& prototype,
                           cRepeatMemo<T>& memo, int32_t depth) {
  int32_t count = 0;
  // Every record takes at least its two counts.
  if (!file.ReadCount(count, 8)) return false;
  list.clear();
  if (count == 0) return !file.Damaged();
  ReserveForCount(list, count);
  for (int32_t i = 0; i < count && !file.Damaged(); ++i) {
    auto* same = memo.Find(file, depth);
    if (same != nullptr && same->record) {
      list.push_back(*same->record);
      file.Skip(same->bytes);
      continue;
    }
    list.push_back(prototype);
    const size_t start = file.Offset();
    const uint64_t reports = BadIndexReports();
    // The records inside this one may take the entry found for it.
    const size_t sameStart = same != nullptr ? same->start : 0;
    list.back().Load(file);
    if (file.Damaged() || reports != BadIndexReports()) continue;
    if (same != nullptr && same->file == &file && same->start == sameStart &&
        same->depth == depth && same->bytes == file.Offset() - start)
      same->record.emplace(list.back());
    else
      memo.Note(file, start, depth);
  }
  return !file.Damaged();
}
