#include "core/record_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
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

// A failed opening whose cause lies outside the file: the file may well be
// whole.  (A missing file, a folder or pipe in its place, a refused path
// or one without permission are as good as no file.)
bool IsCauseOutsideTheFile(int error) {
  return error == ENOMEM || error == EIO || error == EMFILE || error == ENFILE;
}

// False, with `why.nTooLargeBytes` set to its size, for a file of more
// than `maxBytes`: its size is told before anything is read, and a file
// that grows beyond it while it is read is left there.  False, with
// `why.nError` set, when the memory runs out or the opening or a read
// fails for a cause outside the file.
template <class Bytes>
bool ReadWholeFile(const std::string& name, Bytes& data, uint64_t maxBytes, FileNotRead& why) {
  std::FILE* f = host::OpenFile(name, "rb");
  if (f == nullptr) {
    if (IsCauseOutsideTheFile(errno)) why.nError = errno;
    return false;
  }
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
      why.nTooLargeBytes = size;
      return false;
    }
    if (size < kMaxSizedBytes) first = static_cast<size_t>(size) + 1;
  }
  // A read that fills room for one byte beyond the limit has gone past it.
  const uint64_t room = maxBytes < kNoFileSizeLimit ? maxBytes + 1 : maxBytes;
  if (first > room) first = static_cast<size_t>(room);
  if (!Resize(data, first)) {
    std::fclose(f);
    why.nError = ENOMEM;
    return false;
  }
  // A large file is read in pieces, so that a close asked for meanwhile
  // can stop the reading (core/load_stop.h).
  constexpr size_t kReadPiece = size_t{4} << 20;
  size_t got = 0;
  bool ok = true;
  for (;;) {
    const size_t want = std::min(data.size() - got, kReadPiece);
    errno = 0;
    const size_t n = std::fread(data.data() + got, 1, want, f);
    got += n;
    if (got > maxBytes) {
      why.nTooLargeBytes = got;
      ok = false;
      break;
    }
    if (n < want) {
      if (std::ferror(f) != 0) {
        why.nError = errno != 0 ? errno : EIO;
        ok = false;
      }
      break;
    }
    if (CloseStopsRecordLoad()) {
      ok = false;
      break;
    }
    if (got < data.size()) continue;
    if (!Resize(data, static_cast<size_t>(std::min<uint64_t>(uint64_t{data.size()} * 2, room)))) {
      why.nError = ENOMEM;
      ok = false;
      break;
    }
  }
  data.resize(ok ? got : 0);
  std::fclose(f);
  return ok;
}

// The files this run could not read for a cause outside them, each with
// its errno: no save of the run writes over them.  Should the memory not
// even hold a name more, every file is kept from then on.
struct NotReadFiles {
  std::mutex mutex;
  std::map<std::string, int> errors;
  int everyFile = 0;
};

// Never destroyed: a thread that ends the process leaves it to the others.
NotReadFiles& NotRead() {
  static NotReadFiles& files = *new NotReadFiles;
  return files;
}

void KeepFromSaves(const std::string& path, int error) {
  NotReadFiles& files = NotRead();
  std::lock_guard<std::mutex> lock(files.mutex);
  try {
    if (!path.empty()) {
      files.errors.emplace(path, error);
      return;
    }
  } catch (const std::bad_alloc&) {
  }
  if (files.everyFile == 0) files.everyFile = error;
}

int NotReadError(const std::string& path) {
  NotReadFiles& files = NotRead();
  std::lock_guard<std::mutex> lock(files.mutex);
  const auto found = files.errors.find(path);
  return found != files.errors.end() ? found->second : files.everyFile;
}

// Every save that fails is said once, here, whether or not its caller
// shows a box: a line on standard error and in the run report, naming the
// file and why, after `before` (a save refused because the file was not
// read says so first).  The file on the disk stays as it was.
void TellSaveFailed(const std::string& path, int error, const char* before = "") {
  const std::string line = "Save " + host::OneLinePath(path) + " : not written (" + before +
                           host::WriteErrorText(error) + ")";
  std::fprintf(stderr, "%s\n", text::Cp932ToUtf8(line).c_str());
  ReportWriteLine(line);
}

}  // namespace

cRecordFile::cRecordFile() = default;

// A file being written that is never closed leaves the old file as it was.
cRecordFile::~cRecordFile() = default;

void cRecordFile::MarkNotRead(int error) {
  damaged_ = true;
  if (!reading_ || notReadError_ != 0) return;
  notReadError_ = error;
  KeepFromSaves(name_, error);
}

void cRecordFile::Write(const void* src, size_t bytes) {
  if (reading_ || !writer_ || damaged_ || bytes == 0) return;
  const auto* p = static_cast<const unsigned char*>(src);
  try {
    data_.insert(data_.end(), p, p + bytes);
  } catch (const std::bad_alloc&) {
    // The save fails, the old file stays.
    damaged_ = true;
    notMadeError_ = ENOMEM;
  }
}

void cRecordFile::WriteInt32(int32_t value) { Write(&value, sizeof value); }

bool cRecordFile::Commit() {
  if (!writer_) return false;
  const bool ok = !damaged_ && writer_->Write(data_.data(), data_.size()) && writer_->Commit();
  const int error = damaged_ ? notMadeError_ : writer_->Error();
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
  std::string path;
  try {
    path = FileNameOrErr(name);
    if (path.size() > kMaxPathBytes) return nullptr;
    std::unique_ptr<cRecordFile> file(new cRecordFile());
    file->name_ = path;
    if (!ReadWholeFile(path, file->data_, maxBytes, reason)) {
      if (reason.nError != 0) KeepFromSaves(path, reason.nError);
      return nullptr;
    }
    int32_t version = 0;
    if (!file->ReadInt32(version)) return nullptr;
    nFileVersion = version;
    if (static_cast<uint32_t>(version) > static_cast<uint32_t>(nDataVersion)) {
      reason.bNewer = true;
      return nullptr;
    }
    return file;
  } catch (const std::bad_alloc&) {
    // No memory for the name or the file's place on the way to it.
    reason.nError = ENOMEM;
    KeepFromSaves(path, ENOMEM);
    return nullptr;
  }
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
  if (const int error = NotReadError(path)) {
    TellSaveFailed(shown.empty() ? path : shown, error, "it was not read: ");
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

void RecordFileNotRead(const std::string& name, int error, FileNotRead* why) {
  if (why != nullptr) {
    *why = FileNotRead();
    why->nError = error;
  }
  try {
    KeepFromSaves(FileNameOrErr(name), error);
  } catch (const std::bad_alloc&) {
    KeepFromSaves(std::string(), error);
  }
}

int RecordFileNotReadError(const std::string& name) { return NotReadError(FileNameOrErr(name)); }

void ForgetRecordFilesNotRead() {
  NotReadFiles& files = NotRead();
  std::lock_guard<std::mutex> lock(files.mutex);
  files.errors.clear();
  files.everyFile = 0;
}
