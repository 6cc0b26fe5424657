// FreeType behind the fonts: the two faces, one FreeType size object per
// pixel size, and the glyph cache.
#include "platform/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/text_codec.h"

namespace fontface {
namespace {

// Where Debian puts the faces; the first file found is used.
constexpr const char* kFixedPaths[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};
constexpr const char* kProportionalPaths[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
};

using SizeKey = std::tuple<int32_t, int32_t, int32_t>;  // file, em width, em height
using GlyphKey = std::tuple<int32_t, int32_t, int32_t, uint32_t>;

// Sizes made before the oldest are dropped (each font asks for one size).
constexpr size_t kMaxSizes = 64;

class FaceLibrary {
 public:
  ~FaceLibrary() {
    glyphs_.clear();
    sizes_.clear();  // sizes belong to their faces and go with them
    for (FT_Face& face : faces_)
      if (face != nullptr) FT_Done_Face(face);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }

  FT_Face Face(FaceFile file) {
    const int32_t i = file == kFaceProportional ? 1 : 0;
    if (!tried_[i]) {
      tried_[i] = true;
      if (library_ == nullptr && FT_Init_FreeType(&library_) != 0) library_ = nullptr;
      if (library_ != nullptr) {
        auto open = [&](const auto& paths) {
          for (const char* path : paths)
            if (FT_New_Face(library_, path, 0, &faces_[i]) == 0) {
              paths_[i] = path;
              return;
            }
          faces_[i] = nullptr;
        };
        if (i == 0)
          open(kFixedPaths);
        else
          open(kProportionalPaths);
      }
    }
    return faces_[i];
  }

  const std::string& Path(FaceFile file) {
    Face(file);
    return paths_[file == kFaceProportional ? 1 : 0];
  }

  // The face with the size made active; null without a face.
  FT_Face Activate(const FACESIZE& size) {
    FT_Face face = Face(size.nFile);
    if (face == nullptr) return nullptr;
    const SizeKey key{size.nFile, size.nEmWidth, size.nEmHeight};
    auto it = sizes_.find(key);
    if (it == sizes_.end()) {
      if (sizes_.size() >= kMaxSizes) DropSizes();
      FT_Size made = nullptr;
      if (FT_New_Size(face, &made) != 0) return nullptr;
      FT_Activate_Size(made);
      if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(size.nEmWidth),
                             static_cast<FT_UInt>(size.nEmHeight)) != 0) {
        FT_Done_Size(made);
        return nullptr;
      }
      it = sizes_.emplace(key, made).first;
    }
    FT_Activate_Size(it->second);
    return face;
  }

  std::map<GlyphKey, GLYPHBITMAP> glyphs_;
  size_t bytes_ = 0;
  uint64_t renders_ = 0;

 private:
  void DropSizes() {
    for (auto& [key, size] : sizes_) FT_Done_Size(size);
    sizes_.clear();
  }

  FT_Library library_ = nullptr;
  FT_Face faces_[2] = {nullptr, nullptr};
  bool tried_[2] = {false, false};
  std::string paths_[2];
  std::map<SizeKey, FT_Size> sizes_;
};

FaceLibrary& Library() {
  static FaceLibrary library;
  return library;
}

// The Unicode character of a CP932 code, 0 when it decodes to nothing.
uint32_t Decode(uint32_t code) {
  std::string bytes;
  if (code > 0xFF) bytes += static_cast<char>(code >> 8);
  bytes += static_cast<char>(code & 0xFF);
  std::string utf8;
  if (!text::Cp932ToUtf8Exact(bytes, utf8) || utf8.empty()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t n = utf8.size();
  if (p[0] < 0x80) return n == 1 ? p[0] : 0;
  size_t length = p[0] >= 0xF0 ? 4 : p[0] >= 0xE0 ? 3 : 2;
  if (length != n) return 0;  // two characters out of one code
  uint32_t cp = p[0] & (0x7F >> length);
  for (size_t i = 1; i < n; ++i) cp = cp << 6 | (p[i] & 0x3F);
  return cp;
}

int32_t Round(int64_t numerator, int64_t denominator) {
  return static_cast<int32_t>((numerator * 2 + denominator) / (denominator * 2));
}

// Copies a rendered glyph's bitmap out of the slot, one byte per pixel.
void CopyBitmap(const FT_GlyphSlot slot, GLYPHBITMAP& g) {
  const FT_Bitmap& b = slot->bitmap;
  g.nLeft = slot->bitmap_left;
  g.nTop = slot->bitmap_top;
  g.nWidth = static_cast<int32_t>(b.width);
  g.nHeight = static_cast<int32_t>(b.rows);
  g.Bits.assign(static_cast<size_t>(g.nWidth) * static_cast<size_t>(g.nHeight), 0);
  const int32_t pitch = b.pitch < 0 ? -b.pitch : b.pitch;
  for (int32_t y = 0; y < g.nHeight; ++y) {
    // A negative pitch keeps the rows bottom first.
    const int32_t row = b.pitch < 0 ? g.nHeight - 1 - y : y;
    const unsigned char* src = b.buffer + static_cast<ptrdiff_t>(row) * pitch;
    uint8_t* dst = g.Bits.data() + static_cast<size_t>(y) * static_cast<size_t>(g.nWidth);
    for (int32_t x = 0; x < g.nWidth; ++x) {
      if (b.pixel_mode == FT_PIXEL_MODE_MONO)
        dst[x] = (src[x >> 3] >> (7 - (x & 7))) & 1;
      else if (b.pixel_mode == FT_PIXEL_MODE_GRAY)
        dst[x] = src[x] >= 128 ? 1 : 0;
    }
  }
}

GLYPHBITMAP Render(const FACESIZE& size, uint32_t code) {
  GLYPHBITMAP g;
  g.nAdvance = code > 0xFF ? size.nEmWidth : size.nEmWidth / 2;
  const uint32_t cp = Decode(code);
  FT_Face face = cp != 0 ? Library().Activate(size) : nullptr;
  if (face == nullptr) return g;
  const FT_UInt index = FT_Get_Char_Index(face, cp);
  if (index == 0) return g;
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return g;
  CopyBitmap(face->glyph, g);
  g.nAdvance = static_cast<int32_t>((face->glyph->advance.x + 32) >> 6);
  return g;
}

}  // namespace

FACESIZE ClampSize(FACESIZE size) {
  size.nFile = size.nFile == kFaceProportional ? kFaceProportional : kFaceFixed;
  size.nEmWidth = std::clamp(size.nEmWidth, 1, kMaxEm);
  size.nEmHeight = std::clamp(size.nEmHeight, 1, kMaxEm);
  return size;
}

FACEMETRICS Metrics(const FACESIZE& asked) {
  const FACESIZE size = ClampSize(asked);
  FACEMETRICS m;
  FT_Face face = Library().Face(size.nFile);
  const TT_OS2* os2 =
      face != nullptr ? static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)) : nullptr;
  if (face != nullptr && os2 != nullptr && face->units_per_EM > 0) {
    m.nAscent = Round(int64_t{size.nEmHeight} * os2->usWinAscent, face->units_per_EM);
    m.nDescent = Round(int64_t{size.nEmHeight} * os2->usWinDescent, face->units_per_EM);
    m.bLoaded = true;
  } else {
    // Without the face: the proportions of an ideographic em box.
    m.nAscent = Round(int64_t{size.nEmHeight} * 7, 8);
    m.nDescent = size.nEmHeight - m.nAscent;
  }
  return m;
}

const GLYPHBITMAP& Glyph(const FACESIZE& asked, uint32_t code) {
  const FACESIZE size = ClampSize(asked);
  FaceLibrary& lib = Library();
  const GlyphKey key{size.nFile, size.nEmWidth, size.nEmHeight, code & 0xFFFF};
  auto it = lib.glyphs_.find(key);
  if (it != lib.glyphs_.end()) return it->second;
  GLYPHBITMAP g = Render(size, code & 0xFFFF);
  ++lib.renders_;
  const size_t bytes = g.Bits.size() + sizeof(GLYPHBITMAP);
  if (lib.glyphs_.size() + 1 > kGlyphCacheCount || lib.bytes_ + bytes > kGlyphCacheBytes)
    ClearGlyphCache();
  lib.bytes_ += bytes;
  return lib.glyphs_.emplace(key, std::move(g)).first->second;
}

bool FaceAvailable(FaceFile file) { return Library().Face(file) != nullptr; }
std::string FacePath(FaceFile file) { return Library().Path(file); }

size_t GlyphCacheCount() { return Library().glyphs_.size(); }
size_t GlyphCacheBytes() { return Library().bytes_; }
uint64_t GlyphRenderCount() { return Library().renders_; }

void ClearGlyphCache() {
  Library().glyphs_.clear();
  Library().bytes_ = 0;
}

}  // namespace fontface
