// Which blits hide what was under them, and the answers kept per source.
#include "media/draw/blt_cover.h"

#include <memory>

#include "media/draw/dd_globals.h"
#include "media/draw/dd_restore.h"
#include "media/draw/surface_lock.h"
#include "media/draw/texture_stage.h"

namespace {

// How the pixels of a source are looked at: surface mode's colour key of
// one pixel size, or texture mode's alpha.
struct HideRule {
  bool bAlpha = false;   // every alpha must be 255
  bool bKeyed = false;   // surface mode: no pixel may equal the key
  uint32_t dwMask = 0;   // the bits of a pixel the key is compared on
  uint32_t dwValue = 0;  // the key under dwMask
  bool operator==(const HideRule&) const = default;
};

bool RectHidesBy(const cPixelSurface& s, int32_t x, int32_t y, int32_t w, int32_t h,
                 const HideRule& rule) {
  if (!rule.bAlpha && !rule.bKeyed) return true;
  for (int32_t j = y; j < y + h; ++j) {
    if (s.Bytes() == 4) {
      const uint32_t* row = s.Row32(j) + x;
      for (int32_t i = 0; i < w; ++i) {
        if (rule.bAlpha && (row[i] >> 24) != 255) return false;
        if (rule.bKeyed && (row[i] & rule.dwMask) == rule.dwValue) return false;
      }
    } else if (s.Bytes() == 2) {
      const uint16_t* row = s.Row16(j) + x;
      for (int32_t i = 0; i < w; ++i)
        if ((row[i] & rule.dwMask) == rule.dwValue) return false;
    } else {
      const uint8_t* row = s.Row8(j) + x;
      for (int32_t i = 0; i < w; ++i)
        if ((row[i] & rule.dwMask) == rule.dwValue) return false;
    }
  }
  return true;
}

// The answers for one source, in its cover note: for rectangles of one
// size whose corner lies on a multiple of that size, one byte per place
// (0 not known, 1 hides, 2 does not), for one rule; other rectangles are
// looked at every time.
constexpr int32_t kNotedSize = 0xFFF;

uint64_t NoteTag(const HideRule& rule, int32_t w, int32_t h) {
  return uint64_t{rule.dwValue} << 32 | static_cast<uint64_t>(w) << 20 |
         static_cast<uint64_t>(h) << 8 | uint64_t{rule.bAlpha} << 1 | uint64_t{rule.bKeyed};
}

bool RectHides(const cPixelSurface& s, int32_t x, int32_t y, int32_t w, int32_t h,
               const HideRule& rule) {
  if (x % w != 0 || y % h != 0 || w > kNotedSize || h > kNotedSize)
    return RectHidesBy(s, x, y, w, h, rule);
  cPixelSurface::ReaderNote& note = s.CoverNote();
  const uint64_t tag = NoteTag(rule, w, h);
  const size_t columns = static_cast<size_t>(s.Width() / w);
  if (note.writes != s.Writes() || note.tag != tag || note.bytes.empty()) {
    note.writes = s.Writes();
    note.tag = tag;
    note.bytes.assign(columns * static_cast<size_t>(s.Height() / h), 0);
  }
  const size_t place = static_cast<size_t>(y / h) * columns + static_cast<size_t>(x / w);
  if (place >= note.bytes.size()) return RectHidesBy(s, x, y, w, h, rule);
  uint8_t& cell = note.bytes[place];
  if (cell == 0) cell = RectHidesBy(s, x, y, w, h, rule) ? 1 : 2;
  return cell == 1;
}

bool SourceHolds(const DDSURFACEDATA* s, const cPixelSurface& p, int32_t x, int32_t y, int32_t w,
                 int32_t h) {
  return x >= 0 && y >= 0 && w > 0 && h > 0 && int64_t{x} + w <= s->nWidth &&
         int64_t{y} + h <= s->nHeight && int64_t{x} + w <= p.Width() &&
         int64_t{y} + h <= p.Height();
}

// Surface mode: a raw copy of the source's pixels, keyed or not.
bool PlainHides(DDSURFACEDATA* dst, DDSURFACEDATA* src, int32_t x, int32_t y, int32_t w,
                int32_t h) {
  if (!dst->lpDDraw || !src->lpDDraw) return false;
  const std::shared_ptr<cPixelSurface>& to = dst->lpDDraw->lpDDSurface;
  const std::shared_ptr<cPixelSurface>& from = src->lpDDraw->lpDDSurface;
  if (!to || !from || to == from || to->Bytes() != from->Bytes()) return false;
  if (DDIsSurfaceLost(dst) || DDIsSurfaceLost(src)) return false;
  if (!SourceHolds(src, *from, x, y, w, h)) return false;
  HideRule rule;
  if (src->lpDDraw->bColorKey) {
    rule.bKeyed = true;
    rule.dwMask = from->Bytes() == 4 ? 0x00FFFFFFu : from->Bytes() == 2 ? 0xFFFFu : 0xFFu;
    rule.dwValue = src->lpDDraw->dwColorKey & rule.dwMask;
  }
  return RectHides(*from, x, y, w, h, rule);
}

// Texture mode: a quad of 32-bit texels through the identity stage onto a
// 32-bit render target.
bool QuadHides(DDSURFACEDATA* dst, DDSURFACEDATA* src, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (lpDTCon->bCopyingVirtual || g_lpDevice == nullptr) return false;
  DDResolveVirtual(&dst);
  DDResolveVirtual(&src);
  if (!dst->lpDT || !src->lpDT || !dst->lpDT->bRenderTarget) return false;
  if (src->lpDT->nMemType == DTMEMORYTYPE_SYSTEM) return false;
  const std::shared_ptr<cPixelSurface>& to = dst->lpDT->lpSurface;
  const std::shared_ptr<cPixelSurface>& from = src->lpDT->lpSurface;
  if (!to || !from || to == from || to->Bytes() != 4 || from->Bytes() != 4) return false;
  if (!SourceHolds(src, *from, x, y, w, h)) return false;
  TEXSTAGE stage;
  stage.nColorOp = lpDTCon->nColorOp;
  stage.nAlphaOp = lpDTCon->nAlphaOp;
  stage.dwDiffuse = lpDTCon->dwDiffuse;
  stage.dwTextureFactor = g_lpDevice->dwTextureFactor;
  if (ClassifyStage(stage) != StageKind::kIdentity) return false;
  // A source without alpha reads as opaque.
  if (!from->HasAlpha()) return true;
  HideRule rule;
  rule.bAlpha = true;
  return RectHides(*from, x, y, w, h, rule);
}

}  // namespace

bool DDBltHides(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY,
                int32_t nWidth, int32_t nHeight) {
  if (lpDst == nullptr || lpSrc == nullptr || lpSrc->lpAlias != nullptr ||
      lpDst->lpAlias != nullptr)
    return false;
  if (DDIsSurfaceMode()) return PlainHides(lpDst, lpSrc, nSrcX, nSrcY, nWidth, nHeight);
  if (DDIsTextureMode()) return QuadHides(lpDst, lpSrc, nSrcX, nSrcY, nWidth, nHeight);
  return false;
}
