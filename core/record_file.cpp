#include "core/record_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/load_stop.h"
#include "core/paths.h"
#include "core/report.h"
#include "core/version.h"
#include "platform/host_files.h"
#include "platform/host_write.h"
#include "platform/text_codec.h"

static_assert(std::endian::native == std::endian::little,
              "record files are little-endian images of the members");

int32_t nDataVersion = kCurrentDataVersion;
int32_t nFileVersion = 0;
int32_t bStripCR = 0;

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

// False, with `tooLarge` set to its size, for a file of more than
// `maxBytes`: its size is told before anything is read, and a file that
// grows beyond it while it is read is left there.
template <class Bytes>
bool ReadWholeFile(const std::string& name, Bytes& data, uint64_t maxBytes, uint64_t& tooLarge) {
  std::FILE* f = host::OpenFile(name, "rb");
  if (f == nullptr) return false;
  // Read straight into the buffer: room for the file as its size is now
  // and a byte more, so that the reads meet its end there; the buffer grows
  // should the file go on.  A size beyond any data file is not taken.
  constexpr size_t kFirstBytes = 65536;
  constexpr uint64_t kMaxSizedBytes = uint64_t{1} << 28;
  size_t first = kFirstBytes;
  uint64_t size = 0;
  if (host::OpenFileSize(f, size)) {
    if (size > maxBytes) {
      std::fclose(f);
      tooLarge = size;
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
  // A large file is read in pieces, so that a close asked for meanwhile
  // can stop the reading (core/load_stop.h).
  constexpr size_t kReadPiece = size_t{4} << 20;
  size_t got = 0;
  bool ok = true;
  for (;;) {
    const size_t want = std::min(data.size() - got, kReadPiece);
    const size_t n = std::fread(data.data() + got, 1, want, f);
    got += n;
    if (got > maxBytes) {
      tooLarge = got;
      ok = false;
      break;
    }
    if (n < want) {
      ok = std::ferror(f) == 0;
      break;
    }
    if (CloseStopsLoad()) {
      ok = false;
      break;
    }
    if (got < data.size()) continue;
    if (!Resize(data, static_cast<size_t>(std::min<uint64_t>(uint64_t{data.size()} * 2, room)))) {
      ok = false;
      break;
    }
  }
  data.resize(ok ? got : 0);
  std::fclose(f);
  return ok;
}

// Every save that fails is said once, here, whether or not its caller
// shows a box: a line on standard error and in the run report, naming the
// file and why.  The file on the disk stays as it was.
void TellSaveFailed(const std::string& path, int error) {
  const std::string line =
      "Save " + host::OneLinePath(path) + " : not written (" + host::WriteErrorText(error) + ")";
  std::fprintf(stderr, "%s\n", text::Cp932ToUtf8(line).c_str());
  ReportWriteLine(line);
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
  const int error = damaged_ ? 0 : writer_->Error();
  writer_.reset();
  if (!ok) {
    damaged_ = true;
    TellSaveFailed(shown_, error);
  }
  return ok;
}

std::unique_ptr<cRecordFile> RecordFileOpenRead(const std::string& name, uint64_t maxBytes,
                                                FileNotRead* why) {
  FileNotRead ignored;
  FileNotRead& reason = why != nullptr ? *why : ignored;
  reason = FileNotRead();
  const std::string path = FileNameOrErr(name);
  if (path.size() > kMaxPathBytes) return nullptr;
  std::unique_ptr<cRecordFile> file(new cRecordFile());
  file->name_ = path;
  if (!ReadWholeFile(path, file->data_, maxBytes, reason.nTooLargeBytes)) return nullptr;
  int32_t version = 0;
  if (!file->ReadInt32(version)) return nullptr;
  nFileVersion = version;
  if (static_cast<uint32_t>(version) > static_cast<uint32_t>(nDataVersion)) {
    reason.bNewer = true;
    return nullptr;
  }
  return file;
}

std::unique_ptr<cRecordFile> RecordFileOpenWrite(const std::string& name,
                                                 const std::string& shown) {
  const std::string path = FileNameOrErr(name);
  if (path.size() > kMaxPathBytes) {
    std::string cut = shown.empty() ? path : shown;
    TruncateText(cut, 80);
    TellSaveFailed(cut + "...", ENAMETOOLONG);
    return nullptr;
  }
  std::unique_ptr<cRecordFile> file(new cRecordFile());
  file->reading_ = false;
  file->name_ = path;
  file->shown_ = shown.empty() ? path : shown;
  file->writer_ = std::make_unique<host::DurableWriter>();
  if (!file->writer_->Open(path)) {
    TellSaveFailed(file->shown_, file->writer_->Error());
    return nullptr;
  }
  file->WriteInt32(nDataVersion);
  return file;
}

bool RecordFileClose(std::unique_ptr<cRecordFile>& file) {
  if (!file) return false;
  const bool ok = file->reading_ ? !file->damaged_ : file->Commit();
  file.reset();
  return ok;
}
