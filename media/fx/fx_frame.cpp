#include "media/fx/fx_frame.h"

#include <cstring>

FXVIEW FxViewOf(const cSurfaceLock& lock) {
  FXVIEW v;
  if (!lock.Locked()) return v;
  v.pBits = lock.m_pBits;
  v.nPitch = lock.m_nPitch;
  v.nBytes = lock.m_nBytes;
  v.nWidth = lock.m_nWidth;
  v.nHeight = lock.m_nHeight;
  return v;
}

cFxLocks::cFxLocks(DDSURFACEDATA* destination, DDSURFACEDATA* source) : m_Dst(destination) {
  if (!m_Dst.Locked()) return;
  dst = FxViewOf(m_Dst);
  rules = DDPixelRules(m_Dst.m_lpSD);
  m_Src.emplace(source);
  if (!m_Src->Locked()) {
    m_Src.reset();
    m_Dst.Unlock();
    dst = FXVIEW{};
    return;
  }
  src = FxViewOf(*m_Src);
  if (src.pBits == dst.pBits && src.nHeight > 0) {
    const size_t bytes = static_cast<size_t>(src.nPitch) * static_cast<size_t>(src.nHeight) *
                         static_cast<size_t>(src.nBytes);
    m_Copy.resize((bytes + 3) / 4);
    std::memcpy(m_Copy.data(), src.pBits, bytes);
    src.pBits = m_Copy.data();
  }
  m_bLocked = true;
}
