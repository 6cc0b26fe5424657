#pragma once
// Picture files decoded once for all the rows of one load that name them.
// A load (a stage start, a scene's pictures, the start's tables) opens a
// cPictureShareScope around it; inside, the picture of a file is decoded
// the first time a row names it, kept under the file found on the disk
// (host::FileIdentity: every spelling of the file shares it), and each row
// after it takes that picture instead of decoding the file again.  When
// the outermost scope closes, the pictures kept are released.
//
// Each row gets exactly what a decode of its own would give, a damaged file
// its error, a picture past the caller's room kPastRoom: a picture decoded
// is kept with the room it was decoded in, and decoded again only when a
// later row's room could change what the decoder says.  A file that could
// not be read (kNoFile: missing, an input/output error, a close) is tried
// again by every row, as before.
//
// What is kept is bounded: the decoded pictures kept at one time hold at
// most kMaxPicturesKept pixels (the oldest used are dropped first), beside
// the surfaces made from them.  A picture dropped keeps its size, so that a
// row that needs only the size (a texture-mode alias) still decodes nothing.
// Outside a scope every call decodes the file, as LoadBmpFile does.
#include <cstdint>
#include <memory>
#include <string>

#include "media/draw/bmp_reader.h"

// The pixels of the decoded pictures kept at one time: one picture at the
// reader's bound.
constexpr int64_t kMaxPicturesKept = kMaxBmpPixels;

class cPictureShareScope {
 public:
  cPictureShareScope();
  ~cPictureShareScope();
  cPictureShareScope(const cPictureShareScope&) = delete;
  cPictureShareScope& operator=(const cPictureShareScope&) = delete;
};

// What the caller needs of the picture.
enum class PictureNeed : int32_t {
  kPixels,  // the whole picture
  kSize,    // its size alone (nWidth, nHeight and the file's format fields)
};

// The picture of `file`, as LoadBmpFile(file, image, maxPixels) gives it:
// `out` is the picture (shared, read-only) when kNone, null otherwise.  With
// kSize the picture may hold no pixels.
BmpError LoadSharedBmp(const std::string& file, int64_t maxPixels, PictureNeed need,
                       std::shared_ptr<const BmpImage>& out);

// The pixels of the decoded pictures kept now (tests).
int64_t PicturePixelsKept();
