#pragma once
// Ogg Vorbis decoding (libvorbisfile) from a file opened through the host
// file service, so that music paths are the game's own paths.
#include <cstdint>
#include <memory>
#include <string>

namespace hostogg {

class Decoder {
 public:
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Opens a program path.  Null with the reason (UTF-8) when the file is
  // missing, is no Ogg Vorbis stream or has a format we refuse (no
  // channels, a rate outside 1 to 768000).
  static std::unique_ptr<Decoder> Open(const std::string& path, std::string* error);

  // Decodes up to `maxSamples` interleaved 16-bit samples of one stretch of
  // the stream, whose channel count and rate are given back (a chained
  // file may change them between stretches).  Returns the frames decoded
  // (frames x channels samples), 0 at the end of the stream, -1 when the
  // stream is damaged beyond repair.
  int32_t Read(int16_t* out, int32_t maxSamples, int32_t& channels, int32_t& rate);
  // Back to the first sample; false when the stream cannot seek.
  bool Rewind();

  int32_t Channels() const;
  int32_t Rate() const;
  // Frames in the whole stream, -1 when unknown.
  int64_t TotalFrames() const;

 private:
  struct Impl;
  explicit Decoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace hostogg
