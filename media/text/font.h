#pragma once
// Fonts: Shift JIS text drawn onto surfaces, in fixed pitch (each
// character, one byte or two, one cell of the spacing; lines a line height
// apart) or proportionally (whole lines measured and drawn by the text
// layer).  A fixed-pitch font may draw from glyph sheets (font_fast.h)
// instead of rendering glyphs each time.  A font also draws the
// message-window frame around a text box and icons for the letters a..z.
//
// Where text is composed: in texture mode text goes straight onto a
// render target; onto any other target it is composed on the font's work
// surface ("Font::Work", screen-sized, colour-keyed) and blitted over,
// transparent.  Surface mode always composes on the work surface and draws
// the icons afterwards on the target.  The work surface's rectangle and the
// glyph sheets are cleared to the transparent value their transparent
// blits leave out (DDFillRectTransparent), so that no colour of palette
// entry 0 shows around the glyphs when entry 0 is not the transparent
// colour.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/report.h"
#include "media/draw/dd_types.h"
#include "media/text/font_fast.h"
#include "media/text/font_text.h"

// One font's creation values (the arguments of cFont::Create, in order);
// the program's font tables are rows of these.
struct FONTDESC {
  static constexpr int32_t kOriginalSize = 300;

  std::string szFace;         // face name
  int32_t nWidth = 0;         // glyph width; 0: the face's own
  int32_t nHeight = 0;        // glyph height
  int32_t nSpacing = 0;       // cell width of fixed pitch; 0: proportional
  int32_t nLineHeight = 0;    // line height
  int32_t nColor = 0;         // text colour, a palette number
  int32_t nFrameSurface = 0;  // system surface of the message-window frame image
  int32_t nFrameSize = 0;     // thickness of the line around that frame
  int32_t nFrameColor = 0;    // palette number of that line
  int32_t nIconSurface = 0;   // system surface of the icon image
  int32_t nFast = 0;  // glyph sheets: 0 never; 2 is replaced at start-up by the font-cache setting
};

// Width and height of a text.
struct FONTEXTENT {
  int32_t cx = 0;
  int32_t cy = 0;
};

class cFont {
 public:
  // The x or y that centres a box on the frame image.
  static constexpr int32_t kCentre = 10000;

  cFont() = default;
  ~cFont();
  cFont(const cFont&) = delete;
  cFont& operator=(const cFont&) = delete;

  // Sets the font up: its values, its colour from the palette, the face,
  // the work surface, its number and its place in g_FontList, and the
  // glyph sheets when bFast is set with a spacing and line height.  False
  // when the work surface cannot be made (after "DDCreateSurface
  // Font::Work" in the debug log and a close request).
  bool Create(const std::string& szFace, int32_t nWidth, int32_t nHeight, int32_t nSpacing,
              int32_t nLineHeight, int32_t nColor, DDSURFACEDATA* lpFrameSurface,
              int32_t nFrameSize, int32_t nFrameColor, DDSURFACEDATA* lpIconSurface, int32_t bFast);
  // Releases the sheets and the work surface and leaves g_FontList.
  void Release();

  // Draws the text with its top-left at (x, y).  bLettersAsText 1: the
  // letters a..z are drawn as letters even when the font has icons.
  void Draw(DDSURFACEDATA* target, int32_t x, int32_t y, const std::string& text,
            int32_t bLettersAsText = 0);
  // Draws printf output, at most 255 bytes of it.
  void DrawF(DDSURFACEDATA* target, int32_t x, int32_t y, const char* format, ...)
      PLAYER_PRINTF(5, 6);

  // The message-window frame image filling (x, y, w, h), with the frame's
  // line around it.  x or y of 10000 centres the box on the frame image.
  void DrawFrame(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t w, int32_t h);
  // The frame, then the text at (x + margin, y).  A width or height of 0
  // is the text's (the width plus the margin).
  void DrawInBox(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t w, int32_t h,
                 const std::string& text, int32_t nMargin);
  // The same; the colour is not used.
  void DrawInBoxColor(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t w, int32_t h,
                      const std::string& text, int32_t nMargin, int32_t nColor);
  // DrawInBox of printf output (at most 255 bytes).
  void DrawInBoxF(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t w, int32_t h,
                  int32_t nMargin, const char* format, ...) PLAYER_PRINTF(8, 9);

  // The size of a text as Draw takes it: fixed pitch by characters and
  // lines, proportional by the widest line and lines x line height.
  FONTEXTENT GetTextExtent(const std::string& text) const;
  FONTEXTENT GetTextExtentMultiLine(const std::string& text) const { return GetTextExtent(text); }
  // Characters of the longest line x spacing, lines x line height.
  FONTEXTENT GetTextExtentFixed(const std::string& text) const;

  // Draws the glyph sheets again after a lost device or lost surfaces.
  void Restore();

  // The steps of drawing, open for the tests and the sheets' own use.
  void RenderHalf();
  void RenderFullAdd(int32_t bRefill);
  void LayoutText(DDSURFACEDATA* dst, int32_t x, int32_t y, DDSURFACEDATA* target, int32_t tx,
                  int32_t ty, const std::string& text, int32_t bIcon);
  // One character at a cell position; `clip`, when given, bounds its ink.
  void DrawGlyph(DDSURFACEDATA* dst, int32_t x, int32_t y, std::string_view ch,
                 const RECT* clip = nullptr);
  // One character into its cell of a glyph sheet: ink that reaches past
  // the cell is left out, so that it cannot show as part of a neighbour.
  void DrawGlyphInCell(cFastFont& sheet, int32_t cell, std::string_view ch);
  void DrawIcon(DDSURFACEDATA* target, int32_t x, int32_t y, const std::string& text,
                int32_t bIcon);

  // Whether text is drawn from the glyph sheets now.
  bool UsesSheets() const;
  // The text colour as 0xRRGGBB.
  uint32_t TextRgb() const;
  // Whether the icon surface exists (has pixels of either mode).
  bool HasIconSurface() const;

  int32_t nID = 0;
  FONTFACE m_Face;  // stands for the platform's font objects
  bool m_bCreated = false;
  std::string m_szFace;
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_nSpacing = 0;
  int32_t m_nLineHeight = 0;
  int32_t m_nColorNum = 0;
  // Texture mode: 0xFF000000 | RGB; surface mode: blue << 16 | green << 8 | red.
  uint32_t m_dwColor = 0;
  int32_t m_bCentre = 0;
  DDSURFACEDATA m_Work;
  DDSURFACEDATA* m_lpFrameSurface = nullptr;
  int32_t m_nFrameSize = 0;
  int32_t m_nFrameColor = 0;
  DDSURFACEDATA* m_lpIconSurface = nullptr;
  int32_t m_bIcon = 0;
  int32_t m_bFast = 0;
  std::unique_ptr<cFastFont> m_lpFastFont_Half;
  std::unique_ptr<cFastFont> m_lpFastFont_FullAdd;

 private:
  // x or y of kCentre centres a box of w x h on the frame image.
  void CentreOnFrame(int32_t* x, int32_t* y, int32_t w, int32_t h) const;
  void MakeSheets();
  void DeleteSheets();
};

// Every font created and not yet released, in creation order.
extern std::vector<cFont*>& g_FontList;

// Creates count fonts from their rows; the frame and icon surfaces are
// the system surfaces of those numbers (none for a number outside the
// table).  1, or 0 when a font could not be made.
int32_t CreateFonts(cFont* lpFonts, const FONTDESC* lpDesc, int32_t nCount);
// The digit sheets drawn with fonts: media/text/dd_digits.h.
// Bytes before the first line feed (or the end).
int32_t GetLineLength(const std::string& text);
// cFont::Restore for every font (the recovery of dd_restore.h calls it).
void RestoreFonts();
