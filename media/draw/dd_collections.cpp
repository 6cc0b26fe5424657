#include "media/draw/dd_collections.h"

#include <iterator>

#include "core/load_stop.h"
#include "core/msgbox.h"
#include "core/report.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/picture_share.h"
#include "platform/cp932_literal.h"

namespace {

BMPFILEDESC EmptyDesc(int32_t bColorKey, int32_t nMemoryType, int32_t nMemType, int32_t bAlias) {
  BMPFILEDESC d;
  d.bColorKey = bColorKey;
  d.nMemoryType = nMemoryType;
  d.nMemType = nMemType;
  d.bAlias = bAlias;
  return d;
}

// Creates one system surface from its row; false for a failure that must
// not be ignored.
bool LoadRow(DDSURFACEDATA* surface, const BMPFILEDESC& d) {
  DDReleaseSurface(surface);
  if (d.szFileName != "E") {
    const int32_t result = DDCreateSurfaceFromFile(
        surface, d.szFileName, d.bColorKey, g_DDConfig.nBpp, d.nMemoryType, d.nMemType, d.bAlias,
        d.bIndexMap, d.nMirrorWidth, d.nMirrorHeight, 0);
    if (result == DDSURF_CREATESURFACE_ERR || result == DDSURF_LOADIMAGE_ERR) {
      const bool forSum = DDPictureRefusedForSum();
      DDReleaseSurface(surface);
      if (LoadStoppedForClose()) return false;  // the close's, told by nobody
      // A picture missing from an optional row is silent; one refused for
      // what the pictures hold together is told, and the row goes on.
      if (d.bOptional && !forSum) return true;
      DDSurfaceErrorName(result);
      ReportPrintfBox("%s%s", d.szFileName.c_str(), " の読み込みに失敗！"_sj);
      return d.bOptional != 0;
    }
    // Texture failures have shown their own box and closed the program.
    DDSurfaceErrorName(result);
    return true;
  }
  if (DDCreateSurface(surface, d.nWidth, d.nHeight, d.bColorKey, d.nMemoryType, d.nMemType,
                      d.bAlias, 0))
    return true;
  DDReleaseSurface(surface);
  if (d.bOptional) return true;
  OutOfMemoryExit();
  return false;
}

}  // namespace

bool DDLoadSurfaces(DDSURFACEDATA* lpSurfaces, const int32_t* lpIndexes, int32_t nCount) {
  const int32_t rows = g_DDConfig.nSystemSurfaces;
  const BMPFILEDESC* descs = g_DDConfig.lpSystemBmpDesc;
  if (lpSurfaces == nullptr || (nCount > 0 && lpIndexes == nullptr)) return false;
  // Rows naming one file decode it once.
  const cPictureShareScope share;
  for (int32_t k = 0; k < nCount; ++k) {
    if (CloseStopsLoad()) return false;
    const int32_t n = lpIndexes[k];
    if (descs == nullptr || n < 0 || n >= rows) {
      DebugLogPrintf("DDLoadSurfaces Err %d", n);
      return false;
    }
    if (!LoadRow(&lpSurfaces[n], descs[n])) return false;
  }
  return true;
}

bool DDAddSurface(std::vector<DDSURFACEDATA>& surfaces, std::vector<BMPFILEDESC>& descs,
                  int32_t nWidth, int32_t nHeight, int32_t bColorKey, int32_t nMemoryType,
                  int32_t nMemType, int32_t bAlias) {
  descs.push_back(EmptyDesc(bColorKey, nMemoryType, nMemType, bAlias));
  surfaces.emplace_back();
  return DDCreateSurface(&surfaces.back(), nWidth, nHeight, bColorKey, nMemoryType, nMemType,
                         bAlias, 0);
}

bool DDAddSurfaceToList(std::list<DDSURFACEDATA>& surfaces, std::list<BMPFILEDESC>& descs,
                        int32_t nWidth, int32_t nHeight, int32_t bColorKey, int32_t nMemoryType,
                        int32_t nMemType, int32_t bAlias) {
  return DDInsertSurfaceToList(surfaces, descs, static_cast<int32_t>(surfaces.size()), nWidth,
                               nHeight, bColorKey, nMemoryType, nMemType, bAlias);
}

bool DDInsertSurfaceToList(std::list<DDSURFACEDATA>& surfaces, std::list<BMPFILEDESC>& descs,
                           int32_t nIndex, int32_t nWidth, int32_t nHeight, int32_t bColorKey,
                           int32_t nMemoryType, int32_t nMemType, int32_t bAlias) {
  auto place = [&](auto& list) {
    if (nIndex < 0) return list.begin();
    if (static_cast<size_t>(nIndex) >= list.size()) return list.end();
    return std::next(list.begin(), nIndex);
  };
  descs.insert(place(descs), EmptyDesc(bColorKey, nMemoryType, nMemType, bAlias));
  auto it = surfaces.emplace(place(surfaces));
  return DDCreateSurface(&*it, nWidth, nHeight, bColorKey, nMemoryType, nMemType, bAlias, 0);
}

int32_t DDRemoveSurfaceFromList(std::list<DDSURFACEDATA>& surfaces, std::list<BMPFILEDESC>& descs,
                                DDSURFACEDATA* surface) {
  size_t index = 0;
  for (auto it = surfaces.begin(); it != surfaces.end(); ++it, ++index) {
    if (&*it != surface) continue;
    DDReleaseSurface(surface);
    surfaces.erase(it);
    if (index < descs.size()) descs.erase(std::next(descs.begin(), static_cast<ptrdiff_t>(index)));
    return 1;
  }
  return 0;
}

void DDReleaseSurfaces(std::vector<DDSURFACEDATA>& surfaces) {
  for (DDSURFACEDATA& s : surfaces) DDReleaseSurface(&s);
}

void DDReleaseSurfaceList(std::list<DDSURFACEDATA>& surfaces) {
  for (DDSURFACEDATA& s : surfaces) DDReleaseSurface(&s);
}
