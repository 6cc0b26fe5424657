#include "media/text/font_fast.h"

#include "media/draw/dd_blit.h"
#include "media/draw/dd_surface.h"
#include "platform/cp932_literal.h"

const char* const g_FastFontFullList =
    "０１２３４５６７８９ー～、。．！？「」（）・…※→↑↓←＋－＝○●×"_sj
    "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"_sj
    "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ"_sj
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"_sj
    "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょ"_sj
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"_sj
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボヴパピプペポァィゥェォッャュョ"_sj
    "□■☆★％＆＜＞："_sj;

namespace {

bool SameCode(const char* a, const char* b) { return a[0] == b[0] && a[1] == b[1]; }

}  // namespace

bool cFastFont::Init(int32_t nKind, int32_t nCellWidth, int32_t nCellHeight, int32_t nColumns,
                     int32_t nRows) {
  Release();
  m_nKind = nKind;
  m_nCellWidth = nCellWidth;
  m_nCellHeight = nCellHeight;
  m_nColumns = nColumns;
  m_nRows = nRows;
  m_nCapacity = 0;
  m_nCount = 0;
  if (nCellWidth < 1 || nCellHeight < 1 || nColumns < 1 || nRows < 1) return false;
  const int64_t width = int64_t{nCellWidth} * nColumns;
  const int64_t height = int64_t{nCellHeight} * nRows;
  if (width > cPixelSurface::kMaxSide || height > cPixelSurface::kMaxSide) return false;
  if (!DDCreateSurface(&m_Sheet, static_cast<int32_t>(width), static_cast<int32_t>(height), 1, 0,
                       DTMEMORYTYPE_VIDEO_RT, 0, 0)) {
    DDReleaseSurface(&m_Sheet);
    return false;
  }
  m_nCapacity = nColumns * nRows;
  return true;
}

void cFastFont::Release() {
  DDReleaseSurface(&m_Sheet);
  m_CharList.clear();
  m_nCount = 0;
  m_nCapacity = 0;
}

int32_t cFastFont::AddChar(const char* code) {
  if (code == nullptr || m_nCount >= m_nCapacity) return 0;
  GLYPHENTRY e;
  e.szCode[0] = code[0];
  e.szCode[1] = code[0] != '\0' ? code[1] : '\0';
  e.nIndex = m_nCount;
  e.nX = CellX(m_nCount);
  e.nY = CellY(m_nCount);
  m_CharList.push_back(e);
  ++m_nCount;
  return 1;
}

const GLYPHENTRY* cFastFont::Find(const char* code) const {
  if (code == nullptr) return nullptr;
  for (const GLYPHENTRY& e : m_CharList)
    if (SameCode(e.szCode, code)) return &e;
  return nullptr;
}

void cFastFont::DrawHalf(DDSURFACEDATA* target, int32_t x, int32_t y, uint8_t code,
                         int32_t bTransparent) {
  if (m_nColumns < 1) return;
  DDBlt(target, x, y, m_nCellWidth, m_nCellHeight, &m_Sheet, CellX(code), CellY(code),
        bTransparent);
}

int32_t cFastFont::DrawFull(DDSURFACEDATA* target, int32_t x, int32_t y, const char* code,
                            int32_t bTransparent) {
  const GLYPHENTRY* e = Find(code);
  if (e == nullptr) return 0;
  DDBlt(target, x, y, m_nCellWidth, m_nCellHeight, &m_Sheet, e->nX, e->nY, bTransparent);
  return 1;
}
