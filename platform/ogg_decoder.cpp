#include "platform/ogg_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <new>

#include "platform/host_files.h"

namespace hostogg {

namespace {

constexpr int32_t kMaxRate = 768000;
// Damaged pages are skipped; this many in a row end the stream.
constexpr int32_t kMaxHolesInARow = 64;

size_t ReadFn(void* ptr, size_t size, size_t count, void* source) {
  return std::fread(ptr, size, count, static_cast<std::FILE*>(source));
}
int SeekFn(void* source, ogg_int64_t offset, int whence) {
  return fseeko(static_cast<std::FILE*>(source), static_cast<off_t>(offset), whence);
}
int CloseFn(void* source) { return std::fclose(static_cast<std::FILE*>(source)); }
long TellFn(void* source) { return static_cast<long>(ftello(static_cast<std::FILE*>(source))); }

std::string OpenErrorText(int code) {
  switch (code) {
    case OV_EREAD: return "read error";
    case OV_ENOTVORBIS: return "not an Ogg Vorbis stream";
    case OV_EVERSION: return "unsupported Vorbis version";
    case OV_EBADHEADER: return "damaged Vorbis header";
    case OV_EFAULT: return "decoder fault";
    default: return "cannot open the stream (" + std::to_string(code) + ")";
  }
}

}  // namespace

struct Decoder::Impl {
  OggVorbis_File file{};
  bool open = false;
  ~Impl() {
    if (open) ov_clear(&file);  // closes the FILE through CloseFn
  }
};

Decoder::Decoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Decoder::~Decoder() = default;

std::unique_ptr<Decoder> Decoder::Open(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return std::unique_ptr<Decoder>();
  };
  std::FILE* f = host::OpenFile(path, "rb");
  if (f == nullptr) return fail("cannot open the file");
  std::unique_ptr<Impl> impl;
  try {
    impl = std::make_unique<Impl>();
  } catch (const std::bad_alloc&) {
    std::fclose(f);
    return fail("out of memory");
  }
  const ov_callbacks callbacks = {ReadFn, SeekFn, CloseFn, TellFn};
  const int result = ov_open_callbacks(f, &impl->file, nullptr, 0, callbacks);
  if (result != 0) {
    std::fclose(f);  // a failed open leaves the source to its caller
    return fail(OpenErrorText(result));
  }
  impl->open = true;
  const vorbis_info* info = ov_info(&impl->file, -1);
  if (info == nullptr || info->channels < 1 || info->rate < 1 || info->rate > kMaxRate)
    return fail("unsupported channel count or rate");
  return std::unique_ptr<Decoder>(new Decoder(std::move(impl)));
}

int32_t Decoder::Read(int16_t* out, int32_t maxSamples, int32_t& channels, int32_t& rate) {
  int holes = 0;
  for (;;) {
    int link = 0;
    const vorbis_info* now = ov_info(&impl_->file, -1);
    const int32_t ch = now != nullptr && now->channels > 0 ? now->channels : 1;
    const int32_t frames = maxSamples / ch;
    if (frames <= 0) return -1;
    const long bytes = ov_read(&impl_->file, reinterpret_cast<char*>(out),
                               frames * ch * static_cast<int>(sizeof(int16_t)), 0, 2, 1, &link);
    if (bytes == OV_HOLE) {
      if (++holes > kMaxHolesInARow) return -1;
      continue;
    }
    if (bytes < 0) return -1;
    if (bytes == 0) return 0;
    const vorbis_info* info = ov_info(&impl_->file, link);
    if (info == nullptr || info->channels < 1 || info->rate < 1 || info->rate > kMaxRate)
      return -1;
    channels = info->channels;
    rate = static_cast<int32_t>(info->rate);
    return static_cast<int32_t>(bytes / (static_cast<long>(sizeof(int16_t)) * channels));
  }
}

bool Decoder::Rewind() { return ov_pcm_seek(&impl_->file, 0) == 0; }

int32_t Decoder::Channels() const {
  const vorbis_info* info = ov_info(&impl_->file, -1);
  return info != nullptr ? info->channels : 0;
}

int32_t Decoder::Rate() const {
  const vorbis_info* info = ov_info(&impl_->file, -1);
  return info != nullptr ? static_cast<int32_t>(info->rate) : 0;
}

int64_t Decoder::TotalFrames() const {
  const ogg_int64_t total = ov_pcm_total(&impl_->file, -1);
  return total < 0 ? -1 : static_cast<int64_t>(total);
}

}  // namespace hostogg
