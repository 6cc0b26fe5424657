#pragma once
// Record files: the stream under every data file of the project and user.
//
// A file opened for reading is read whole into memory and every read is
// bounded by what is left of it: a count or length larger than the rest of
// the file, a negative count, or a file that ends inside a field or string
// marks the file damaged, and from then on every read fails without touching
// its destination.  Loaders stop at the first failed read and report the
// file as not loaded.
//
// A file opened for writing is gathered in memory and handed to the host's
// durable writer when it is closed after every write succeeded, so a failed
// save never leaves a half-written file and the old one stays.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {
class DurableWriter;
}

// Process-wide version state.  `nDataVersion` is what every save writes and
// what records are registered at in memory; `nFileVersion` is the version of
// the file last opened for reading; with `bStripCR` set every string read
// loses its carriage returns.
extern int32_t nDataVersion;
extern int32_t nFileVersion;
extern int32_t bStripCR;

// Why a file that is there was not read, for its caller to say: the reader
// fills it in, each read anew.  None set: missing, unreadable or damaged.
struct FileNotRead {
  bool bNewer = false;          // its version is above nDataVersion
  uint64_t nTooLargeBytes = 0;  // its size, when above the limit it was read with
  // errno of a read that failed for a cause outside the file's content
  // (ENOMEM, EIO, EMFILE, ENFILE): the file may well be whole, and no save
  // of this run writes over it (RecordFileOpenWrite).
  int nError = 0;
};

// No limit on the size of a record file read.
constexpr uint64_t kNoFileSizeLimit = UINT64_MAX;

class cRecordFile {
 public:
  ~cRecordFile();
  cRecordFile(const cRecordFile&) = delete;
  cRecordFile& operator=(const cRecordFile&) = delete;

  bool IsReading() const { return reading_; }
  // A read ran past the end or met an impossible count; or a write failed.
  bool Damaged() const { return damaged_; }
  void MarkDamaged() { damaged_ = true; }
  // A file being read that fails for a cause outside its content (`error`,
  // e.g. ENOMEM): damaged for its reader, and kept from this run's saves.
  void MarkNotRead(int error);
  size_t Remaining() const { return reading_ ? data_.size() - pos_ : 0; }
  const std::string& Name() const { return name_; }
  // Where the next read starts, and the bytes from an earlier such place on
  // (`offset` at most the file's size), for comparing spans already read.
  size_t Offset() const { return pos_; }
  // The bytes of a file being read, its version word included.
  size_t Size() const { return reading_ ? data_.size() : 0; }
  const unsigned char* BytesAt(size_t offset) const { return data_.data() + offset; }
  // A place a loader notes for its caller (the placed objects note where
  // their tile position starts).
  void NoteOffset() { noted_ = pos_; }
  size_t NotedOffset() const { return noted_; }

  // Reading.  Each returns false, and leaves `dst` as it was, once the file
  // is damaged or when the bytes are not there (which damages it).
  bool Read(void* dst, size_t bytes);
  bool ReadInt32(int32_t& value);
  // A count of elements that each take at least `minElementBytes` in the
  // file: negative, or more than the rest of the file can hold, damages it.
  bool ReadCount(int32_t& count, size_t minElementBytes);
  // Skips bytes (a value the program no longer keeps).
  bool Skip(size_t bytes);
  // The next `bytes` bytes, passed over; null, as Read fails, when they are
  // not there or the file is damaged.
  const unsigned char* ReadSpan(size_t bytes);

  // Writing.
  void Write(const void* src, size_t bytes);
  void WriteInt32(int32_t value);

 private:
  friend std::unique_ptr<cRecordFile> RecordFileOpenRead(const std::string& name,
                                                         uint64_t maxBytes, FileNotRead* why);
  friend std::unique_ptr<cRecordFile> RecordFileOpenWrite(const std::string& name,
                                                          const std::string& shown);
  friend bool RecordFileClose(std::unique_ptr<cRecordFile>& file);
  cRecordFile();
  bool Commit();
  // Passes over the next `bytes` bytes: false, as every read fails, when
  // they are not there (which damages the file) or it is damaged already.
  bool Take(size_t bytes);

  // The bytes' allocator leaves new bytes as they are: a file is read
  // straight into room made for it, which zeroing first would only slow.
  template <class T>
  struct cUnzeroedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = cUnzeroedAllocator<U>;
    };
    cUnzeroedAllocator() = default;
    template <class U>
    cUnzeroedAllocator(const cUnzeroedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
      ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
      ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
  };
  using cBytes = std::vector<unsigned char, cUnzeroedAllocator<unsigned char>>;

  bool reading_ = true;
  bool damaged_ = false;
  int notReadError_ = 0;  // reading: the errno of MarkNotRead
  int notMadeError_ = 0;  // writing: the errno for which the bytes were not all gathered
  std::string name_;
  std::string shown_;  // writing: how a failed save names the file
  cBytes data_;
  size_t pos_ = 0;
  size_t noted_ = 0;
  std::unique_ptr<host::DurableWriter> writer_;  // writing: where the bytes go
};

// The reads are small and many: they are inlined into the loaders.
inline bool cRecordFile::Take(size_t bytes) {
  if (damaged_ || !reading_) return false;
  if (bytes > data_.size() - pos_) {
    damaged_ = true;
    return false;
  }
  pos_ += bytes;
  return true;
}

inline bool cRecordFile::Read(void* dst, size_t bytes) {
  const size_t at = pos_;
  if (!Take(bytes)) return false;
  if (bytes != 0) std::memcpy(dst, data_.data() + at, bytes);
  return true;
}

inline bool cRecordFile::ReadInt32(int32_t& value) { return Read(&value, sizeof value); }

inline bool cRecordFile::ReadCount(int32_t& count, size_t minElementBytes) {
  int32_t n = 0;
  if (!ReadInt32(n)) return false;
  if (n < 0 || (minElementBytes != 0 && static_cast<size_t>(n) > Remaining() / minElementBytes)) {
    damaged_ = true;
    return false;
  }
  count = n;
  return true;
}

inline bool cRecordFile::Skip(size_t bytes) { return Take(bytes); }

inline const unsigned char* cRecordFile::ReadSpan(size_t bytes) {
  const size_t at = pos_;
  return Take(bytes) ? data_.data() + at : nullptr;
}

// Opens a record file for reading and reads its version into
// `nFileVersion`.  A null or empty name opens "err".  Null when the file
// cannot be opened or holds no version word, or when its version, compared
// unsigned, is above `nDataVersion` (`why->bNewer`).  A file of more than
// `maxBytes` is not read (its size is told first): null, with its size in
// `why->nTooLargeBytes`.  A file whose opening or reading fails for a
// cause outside its content (no memory for its bytes, an input/output
// error, no file handle left) is null with that errno in `why->nError`,
// and is kept from this run's saves.  A close that waits for a load to
// stop at (core/load_stop.h) stops the reading of a large file between its
// pieces: null.  `why` (may be null) is cleared first.
std::unique_ptr<cRecordFile> RecordFileOpenRead(const std::string& name,
                                                uint64_t maxBytes = kNoFileSizeLimit,
                                                FileNotRead* why = nullptr);
// Opens a record file for writing and writes `nDataVersion` first.  Null
// when the file cannot be made, and for a file this run could not read for
// a cause outside its content (FileNotRead::nError): what the run holds
// in its place is not what the file holds, so the file is not written
// over and the save fails as any other does, told as
//   "Save <path> : not written (it was not read: out of memory)".
// `shown`, when not empty, is how the line of a failed save names the file
// (a path as the user typed it, CP932); otherwise its path names it.
std::unique_ptr<cRecordFile> RecordFileOpenWrite(const std::string& name,
                                                 const std::string& shown = std::string());
// A reader that could not go on to read the file `name` for a cause
// outside it (`error`, e.g. ENOMEM for the copy it reads into): `why` (may
// be null) says so, and the file is kept from this run's saves.
void RecordFileNotRead(const std::string& name, int error, FileNotRead* why);
// The errno for which this run did not read the file `name` (and keeps it
// from its saves); 0 when none.
int RecordFileNotReadError(const std::string& name);
// Forgets the files not read (for tests).
void ForgetRecordFilesNotRead();
// Closes the file (null is allowed).  A file being written is put in place
// only when every write succeeded; false when it was not.
//
// A save that fails, at its opening or at its close, is said by these two
// and by nothing else: one line on standard error and in the run report,
//   "Save <path> : not written (<why>)"
// with why in the host file service's words ("is a folder", "no space
// left on the disk", ...).  Callers add only their boxes.
bool RecordFileClose(std::unique_ptr<cRecordFile>& file);
