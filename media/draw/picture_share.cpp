#include "media/draw/picture_share.h"

#include <map>
#include <utility>

#include "platform/host_files.h"

namespace {

// One file's decode: its outcome in the room it was decoded in.
struct Kept {
  BmpError error = BmpError::kNone;
  int64_t room = 0;
  std::shared_ptr<const BmpImage> picture;  // null once dropped
  std::shared_ptr<const BmpImage> size;     // the picture without its pixels
  int64_t pixels = 0;
  uint64_t used = 0;
};

struct Shared {
  int32_t scopes = 0;
  std::map<host::FileIdentity, Kept> kept;
  int64_t pixelsKept = 0;
  uint64_t clock = 0;
};

Shared& State() {
  static Shared state;
  return state;
}

int64_t PixelsOf(const BmpImage& image) { return int64_t{image.nWidth} * image.nHeight; }

BmpError DecodeAlone(const std::string& file, int64_t maxPixels,
                     std::shared_ptr<const BmpImage>& out) {
  auto image = std::make_shared<BmpImage>();
  const BmpError error = LoadBmpFile(file, *image, maxPixels);
  if (error == BmpError::kNone) out = std::move(image);
  return error;
}

// Drops the pictures used longest ago until `pixels` more fit.
void MakeRoom(Shared& s, int64_t pixels) {
  while (s.pixelsKept + pixels > kMaxPicturesKept) {
    Kept* oldest = nullptr;
    for (auto& [identity, k] : s.kept)
      if (k.picture && (oldest == nullptr || k.used < oldest->used)) oldest = &k;
    if (oldest == nullptr) return;
    oldest->picture.reset();
    s.pixelsKept -= oldest->pixels;
  }
}

void Keep(Shared& s, Kept& k, BmpError error, int64_t room,
          const std::shared_ptr<const BmpImage>& picture) {
  if (k.picture) s.pixelsKept -= k.pixels;
  k = Kept{};
  k.error = error;
  k.room = room;
  k.used = ++s.clock;
  if (!picture) return;
  auto size = std::make_shared<BmpImage>();
  size->nWidth = picture->nWidth;
  size->nHeight = picture->nHeight;
  size->nBitCount = picture->nBitCount;
  size->nCompression = picture->nCompression;
  size->bTopDown = picture->bTopDown;
  size->bAlpha = picture->bAlpha;
  k.size = std::move(size);
  k.pixels = PixelsOf(*picture);
  MakeRoom(s, k.pixels);
  if (s.pixelsKept + k.pixels > kMaxPicturesKept) return;
  k.picture = picture;
  s.pixelsKept += k.pixels;
}

// The outcome kept for a row with room `room`, when a decode of its own
// would give the same; false when the file must be decoded for it.
bool FromKept(Kept& k, int64_t room, PictureNeed need, BmpError& error,
              std::shared_ptr<const BmpImage>& out) {
  switch (k.error) {
    case BmpError::kNone:
      // Every check passed: only the room can refuse it now.
      if (k.pixels > room) {
        error = BmpError::kPastRoom;
        return true;
      }
      if (need == PictureNeed::kSize) out = k.size;
      else out = k.picture;
      if (!out) return false;
      k.used = ++State().clock;
      error = BmpError::kNone;
      return true;
    case BmpError::kPastRoom:
      // More pixels than that room: more than any smaller one too.
      if (room > k.room) return false;
      error = k.error;
      return true;
    default:
      // Refused with the room's check passed or not reached: so in any
      // larger room.
      if (room < k.room) return false;
      error = k.error;
      return true;
  }
}

}  // namespace

cPictureShareScope::cPictureShareScope() { ++State().scopes; }

cPictureShareScope::~cPictureShareScope() {
  Shared& s = State();
  if (--s.scopes > 0) return;
  s.kept.clear();
  s.pixelsKept = 0;
}

BmpError LoadSharedBmp(const std::string& file, int64_t maxPixels, PictureNeed need,
                       std::shared_ptr<const BmpImage>& out) {
  out.reset();
  Shared& s = State();
  host::FileIdentity identity;
  if (s.scopes == 0 || !host::IdentifyFile(file, identity))
    return DecodeAlone(file, maxPixels, out);
  if (auto found = s.kept.find(identity); found != s.kept.end()) {
    BmpError error = BmpError::kNone;
    if (FromKept(found->second, maxPixels, need, error, out)) return error;
  }
  std::shared_ptr<const BmpImage> picture;
  const BmpError error = DecodeAlone(file, maxPixels, picture);
  // A file not read is tried again by the next row.
  if (error != BmpError::kNoFile) Keep(s, s.kept[identity], error, maxPixels, picture);
  out = std::move(picture);
  return error;
}

int64_t PicturePixelsKept() { return State().pixelsKept; }
