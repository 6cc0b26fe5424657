#include "core/record_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "core/paths.h"
#include "core/version.h"
#include "platform/host_files.h"
#include "platform/host_write.h"

static_assert(std::endian::native == std::endian::little,
              "record files are little-endian images of the members");

int32_t nDataVersion = kCurrentDataVersion;
int32_t nFileVersion = 0;
int32_t bNewerFileVersion = 0;
int32_t bStripCR = 0;
uint64_t nTooLargeFileBytes = 0;

namespace {

std::string FileNameOrErr(const std::string& name) {
  std::string n = name.substr(0, name.find('\0'));
  return n.empty() ? "err" : n;
}

// Room for `n` bytes in `data`; false when the memory runs out.
template <class Bytes>
bool Resize(Bytes& data, size_t n) {
  try {
    data.resize(n);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// False, with nTooLargeFileBytes set, for a file of more than `maxBytes`:
// its size is told before anything is read, and a file that grows beyond
// it while it is read is left there.
template <class Bytes>
bool ReadWholeFile(const std::string& name, Bytes& data, uint64_t maxBytes) {
  std::FILE* f = host::OpenFile(name, "rb");
  if (f == nullptr) return false;
  // Read straight into the buffer: room for the file as its size is now
  // and a byte more, so that one read meets its end; the buffer grows
  // should the file go on.  A size beyond any data file is not taken.
  constexpr size_t kFirstBytes = 65536;
  constexpr uint64_t kMaxSizedBytes = uint64_t{1} << 28;
  size_t first = kFirstBytes;
  uint64_t size = 0;
  if (host::OpenFileSize(f, size)) {
    if (size > maxBytes) {
      std::fclose(f);
      nTooLargeFileBytes = size;
      return false;
    }
    if (size < kMaxSizedBytes) first = static_cast<size_t>(size) + 1;
  }
  // A read that fills room for one byte beyond the limit has gone past it.
  const uint64_t room = maxBytes < kNoFileSizeLimit ? maxBytes + 1 : maxBytes;
  if (first > room) first = static_cast<size_t>(room);
  if (!Resize(data, first)) {
    std::fclose(f);
    return false;
  }
  size_t got = 0;
  bool ok = true;
  for (;;) {
    const size_t want = data.size() - got;
    const size_t n = std::fread(data.data() + got, 1, want, f);
    got += n;
    if (got > maxBytes) {
      nTooLargeFileBytes = got;
      ok = false;
      break;
    }
    if (n < want) {
      ok = std::ferror(f) == 0;
      break;
    }
    if (!Resize(data, static_cast<size_t>(std::min<uint64_t>(uint64_t{data.size()} * 2, room)))) {
      ok = false;
      break;
    }
  }
  data.resize(ok ? got : 0);
  std::fclose(f);
  return ok;
}

}  // namespace

cRecordFile::cRecordFile() = default;

// A file being written that is never closed leaves the old file as it was.
cRecordFile::~cRecordFile() = default;

void cRecordFile::Write(const void* src, size_t bytes) {
  if (reading_ || !writer_ || damaged_ || bytes == 0) return;
  const auto* p = static_cast<const unsigned char*>(src);
  data_.insert(data_.end(), p, p + bytes);
}

void cRecordFile::WriteInt32(int32_t value) { Write(&value, sizeof value); }

bool cRecordFile::Commit() {
  if (!writer_) return false;
  const bool ok = !damaged_ && writer_->Write(data_.data(), data_.size()) && writer_->Commit();
  writer_.reset();
  if (!ok) damaged_ = true;
  return ok;
}

std::unique_ptr<cRecordFile> RecordFileOpenRead(const std::string& name, uint64_t maxBytes) {
  nTooLargeFileBytes = 0;
  const std::string path = FileNameOrErr(name);
  if (path.size() > kMaxPathBytes) return nullptr;
  std::unique_ptr<cRecordFile> file(new cRecordFile());
  file->name_ = path;
  if (!ReadWholeFile(path, file->data_, maxBytes)) return nullptr;
  int32_t version = 0;
  if (!file->ReadInt32(version)) return nullptr;
  nFileVersion = version;
  if (static_cast<uint32_t>(version) > static_cast<uint32_t>(nDataVersion)) {
    bNewerFileVersion = 1;
    return nullptr;
  }
  bNewerFileVersion = 0;
  return file;
}

std::unique_ptr<cRecordFile> RecordFileOpenWrite(const std::string& name) {
  const std::string path = FileNameOrErr(name);
  if (path.size() > kMaxPathBytes) return nullptr;
  std::unique_ptr<cRecordFile> file(new cRecordFile());
  file->reading_ = false;
  file->name_ = path;
  file->writer_ = std::make_unique<host::DurableWriter>();
  if (!file->writer_->Open(path)) return nullptr;
  file->WriteInt32(nDataVersion);
  return file;
}

bool RecordFileClose(std::unique_ptr<cRecordFile>& file) {
  if (!file) return false;
  const bool ok = file->reading_ ? !file->damaged_ : file->Commit();
  file.reset();
  return ok;
}
