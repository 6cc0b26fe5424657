#include "media/draw/dd_image.h"

#include "media/draw/dd_globals.h"
#include "media/draw/frame_convert.h"
#include "media/draw/image_writer.h"
#include "media/draw/surface_lock.h"

bool DDReadSurfacePixels(DDSURFACEDATA* surface, std::vector<uint32_t>& pixels, int32_t* width,
                         int32_t* height) {
  pixels.clear();
  cSurfaceLock lock(surface);
  if (!lock.Locked()) return false;
  if (lock.m_nBpp != 32) {
    // Surface mode's indices and 16-bit pixels as the present shows them.
    if (!DDIsSurfaceMode() || surface->Pixels() == nullptr) return false;
    pixels.resize(static_cast<size_t>(lock.m_nWidth) * static_cast<size_t>(lock.m_nHeight));
    if (!ConvertFrameTo32(*surface->Pixels(), lock.m_nWidth, lock.m_nHeight, pixels.data(),
                          lock.m_nWidth, g_lpDD->Palette)) {
      pixels.clear();
      return false;
    }
    if (width != nullptr) *width = lock.m_nWidth;
    if (height != nullptr) *height = lock.m_nHeight;
    return true;
  }
  const bool texture = DDIsTextureMode();
  pixels.reserve(static_cast<size_t>(lock.m_nWidth) * static_cast<size_t>(lock.m_nHeight));
  for (int32_t y = 0; y < lock.m_nHeight; ++y) {
    const uint32_t* row = lock.Row32(y);
    for (int32_t x = 0; x < lock.m_nWidth; ++x)
      pixels.push_back(texture ? row[x] : (row[x] | 0xFF000000u));
  }
  if (width != nullptr) *width = lock.m_nWidth;
  if (height != nullptr) *height = lock.m_nHeight;
  return true;
}

bool DDSaveSurfaceImage(DDSURFACEDATA* surface, const std::string& path) {
  std::vector<uint32_t> pixels;
  int32_t width = 0;
  int32_t height = 0;
  if (!DDReadSurfacePixels(surface, pixels, &width, &height)) return false;
  return WriteImageFile(path, pixels.data(), width, height);
}
