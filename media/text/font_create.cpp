// Making, releasing and restoring fonts and their glyph sheets.
#include <algorithm>

#include "core/report.h"
#include "core/winmsg.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_restore.h"
#include "media/draw/dd_surface.h"
#include "media/text/font.h"
#include "platform/cp932_literal.h"

std::vector<cFont*>& g_FontList = *new std::vector<cFont*>;

namespace {

// Whether a surface has pixels in the running mode.
bool SurfaceExists(const DDSURFACEDATA* s) {
  if (s == nullptr) return false;
  if (DDIsTextureMode()) return s->lpDT != nullptr && (s->lpDT->lpSurface || s->lpAlias != nullptr);
  if (DDIsSurfaceMode()) return s->lpDDraw != nullptr && s->lpDDraw->lpDDSurface != nullptr;
  return false;
}

// A face name is read up to 31 bytes, never cut inside a character.
std::string FaceName(const std::string& face) {
  std::string name(face.c_str());
  TruncateText(name, 31);
  return name;
}

void CloseWithLog(const char* text) {
  DebugLogPrintf("%s", text);
  PostCloseRequest(RunEnd::kFailure);
}

DDSURFACEDATA* SystemSurface(int32_t n) {
  const DDCONFIG& c = g_DDConfig;
  if (c.lpSystemSurface == nullptr || n < 0 || n >= c.nSystemSurfaces) return nullptr;
  return &c.lpSystemSurface[n];
}

}  // namespace

cFont::~cFont() { Release(); }

bool cFont::Create(const std::string& szFace, int32_t nWidth, int32_t nHeight, int32_t nSpacing,
                   int32_t nLineHeight, int32_t nColor, DDSURFACEDATA* lpFrameSurface,
                   int32_t nFrameSize, int32_t nFrameColor, DDSURFACEDATA* lpIconSurface,
                   int32_t bFast) {
  m_szFace = FaceName(szFace);
  m_nWidth = nWidth;
  m_nHeight = nHeight;
  m_nSpacing = nSpacing;
  m_nLineHeight = nLineHeight;
  m_nColorNum = nColor;
  const PALETTEENTRY e = nColor >= 0 && nColor <= 255 ? g_Palette[nColor] : PALETTEENTRY{};
  if (DDIsTextureMode()) {
    m_dwColor = 0xFF000000u | uint32_t{e.peRed} << 16 | uint32_t{e.peGreen} << 8 | e.peBlue;
  } else {
    uint32_t red = e.peRed, green = e.peGreen, blue = e.peBlue;
    if (g_DDConfig.nBpp == 16) {
      // The palette holds the screen format's own ranges: widened to bytes.
      const PIXELFORMATINFO& f = g_PixelFormatTexture;
      auto widen = [](uint32_t v, int32_t max) {
        return max <= 0
                   ? 0u
                   : std::min(v, static_cast<uint32_t>(max)) * 255 / static_cast<uint32_t>(max);
      };
      red = widen(red, f.nMaxR), green = widen(green, f.nMaxG), blue = widen(blue, f.nMaxB);
    }
    m_dwColor = blue << 16 | green << 8 | red;
  }
  m_lpFrameSurface = lpFrameSurface;
  m_nFrameSize = nFrameSize;
  m_nFrameColor = nFrameColor;
  m_lpIconSurface = lpIconSurface;
  m_bIcon = lpIconSurface != nullptr ? 1 : 0;
  m_bFast = bFast;

  m_Face = FontFaceCreate(m_szFace, nWidth, nHeight);
  static bool s_bMissingReported = false;
  if (!m_Face.Metrics.bLoaded && !s_bMissingReported) {
    s_bMissingReported = true;
    ReportPrintfDebug("%s(%s)", "フォントファイルが読めません！"_sj, m_szFace.c_str());
  }
  if (!SurfaceExists(&m_Work)) {
    // Each text drawn through it first fills the area it then reads.
    if (!DDCreateScratchSurface(&m_Work, g_DDConfig.nWidth, g_DDConfig.nHeight, 1,
                                DTMEMORYTYPE_VIDEO_RT)) {
      DDReleaseSurface(&m_Work);
      CloseWithLog("DDCreateSurface Font::Work");
      return false;
    }
    m_Work.szName = "Font::Work";
  }
  if (DDIsTextureMode())
    nID = lpDTCon->nNextFontID++;
  else if (g_lpDDState != nullptr)
    nID = g_lpDDState->nNextFontID++;
  if (std::find(g_FontList.begin(), g_FontList.end(), this) == g_FontList.end())
    g_FontList.push_back(this);
  m_bCreated = true;
  MakeSheets();
  return true;
}

void cFont::DeleteSheets() {
  m_lpFastFont_Half.reset();
  m_lpFastFont_FullAdd.reset();
}

void cFont::MakeSheets() {
  if (!m_bFast) {
    DeleteSheets();
    return;
  }
  if (m_nSpacing == 0 || m_nLineHeight == 0) {
    DebugLogPrintf("%s", "※フォントクラスで文字間が未設定！"_sj);
    DeleteSheets();
    return;
  }
  DeleteSheets();
  m_lpFastFont_Half = std::make_unique<cFastFont>();
  if (!m_lpFastFont_Half->Init(cFastFont::kHalf, m_nSpacing, m_nLineHeight, 16, 16)) {
    m_lpFastFont_Half.reset();
    CloseWithLog("m_lpFastFont_Half Err");
  }
  int32_t columns = 0;
  int32_t rows = 0;
  if (DDIsTextureMode()) {
    columns = std::min(32, 1024 / m_nSpacing);
    rows = std::min(32, 1024 / m_nLineHeight);
  } else {
    columns = std::min(32, g_DDConfig.nWidth / m_nSpacing);
    rows = std::min(30, g_DDConfig.nHeight / m_nLineHeight);
  }
  m_lpFastFont_FullAdd = std::make_unique<cFastFont>();
  if (!m_lpFastFont_FullAdd->Init(cFastFont::kFull, m_nSpacing, m_nLineHeight, columns, rows)) {
    m_lpFastFont_FullAdd.reset();
    CloseWithLog("m_lpFastFont_FullAdd Err");
  }
  RenderHalf();
  RenderFullAdd(0);
}

void cFont::Release() {
  DeleteSheets();
  DDReleaseSurface(&m_Work);
  std::erase(g_FontList, this);
  m_bCreated = false;
}

void cFont::RenderHalf() {
  cFastFont* sheet = m_lpFastFont_Half.get();
  if (sheet == nullptr) return;
  DDFillSurfaceTransparent(&sheet->m_Sheet);
  // Each code is drawn alone into the cell of its number (a lead byte
  // alone is no character and leaves its cell empty).
  for (int32_t code = 16; code < 256; ++code) {
    if (code == ' ') continue;
    const char ch = static_cast<char>(code);
    DrawGlyphInCell(*sheet, code, std::string_view(&ch, 1));
  }
}

void cFont::RenderFullAdd(int32_t bRefill) {
  cFastFont* sheet = m_lpFastFont_FullAdd.get();
  if (sheet == nullptr) return;
  if (!bRefill)
    for (const char* p = g_FastFontFullList; p[0] != '\0' && p[1] != '\0'; p += 2)
      if (!sheet->AddChar(p)) break;
  DDFillSurfaceTransparent(&sheet->m_Sheet);
  for (const GLYPHENTRY& e : sheet->m_CharList)
    DrawGlyphInCell(*sheet, e.nIndex, std::string_view(e.szCode));
}

void cFont::Restore() {
  cFastFont* half = m_lpFastFont_Half.get();
  cFastFont* full = m_lpFastFont_FullAdd.get();
  if (DDIsTextureMode()) {
    if (half != nullptr && half->m_Sheet.bLost) {
      RenderHalf();
      half->m_Sheet.bLost = 0;
    }
    if (full != nullptr && full->m_Sheet.bLost) {
      RenderFullAdd(1);
      full->m_Sheet.bLost = 0;
    }
    return;
  }
  if (!DDIsSurfaceMode()) return;
  DDRestoreLost(&m_Work);
  m_Work.bLost = 0;
  if (half != nullptr) DDRestoreLost(&half->m_Sheet);
  if (full != nullptr) DDRestoreLost(&full->m_Sheet);
  RenderHalf();
  RenderFullAdd(1);
  if (half != nullptr) half->m_Sheet.bLost = 0;
  if (full != nullptr) full->m_Sheet.bLost = 0;
}

bool cFont::UsesSheets() const {
  return m_bFast && m_lpFastFont_Half != nullptr && m_lpFastFont_FullAdd != nullptr;
}

uint32_t cFont::TextRgb() const {
  if (DDIsTextureMode()) return m_dwColor & 0xFFFFFFu;
  return (m_dwColor & 0xFF) << 16 | (m_dwColor & 0xFF00) | ((m_dwColor >> 16) & 0xFF);
}

bool cFont::HasIconSurface() const { return SurfaceExists(m_lpIconSurface); }

void RestoreFonts() {
  const std::vector<cFont*> fonts = g_FontList;
  for (cFont* f : fonts) f->Restore();
}

int32_t CreateFonts(cFont* lpFonts, const FONTDESC* lpDesc, int32_t nCount) {
  if (nCount <= 0) return 1;
  if (lpFonts == nullptr || lpDesc == nullptr) return 0;
  int32_t ok = 1;
  for (int32_t i = 0; i < nCount; ++i) {
    const FONTDESC& d = lpDesc[i];
    if (!lpFonts[i].Create(d.szFace, d.nWidth, d.nHeight, d.nSpacing, d.nLineHeight, d.nColor,
                           SystemSurface(d.nFrameSurface), d.nFrameSize, d.nFrameColor,
                           SystemSurface(d.nIconSurface), d.nFast))
      ok = 0;
  }
  return ok;
}

int32_t GetLineLength(const std::string& text) {
  const std::string_view view(text.c_str());
  const size_t end = view.find('\n');
  return static_cast<int32_t>(end == std::string_view::npos ? view.size() : end);
}
