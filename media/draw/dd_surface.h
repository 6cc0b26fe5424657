#pragma once
// Creating, loading and releasing surfaces of the drawing layer.
#include <cstdint>
#include <string>

#include "media/draw/dd_types.h"

struct BmpImage;

// Results of DDCreateSurfaceFromFile (a failed texture gives the platform's
// negative error instead).
constexpr int32_t DDSURF_OK = 0;
constexpr int32_t DDSURF_MIRROR_ERR = 1;
constexpr int32_t DDSURF_CREATESURFACE_ERR = 4;
constexpr int32_t DDSURF_LOADIMAGE_ERR = 8;
constexpr int32_t DDSURF_SETCOLORKEY_ERR = 9;

// Errors of texture creation, as the platform numbers them.
constexpr int32_t kErrInvalidCall = static_cast<int32_t>(0x8876086Cu);
constexpr int32_t kErrOutOfVideoMemory = static_cast<int32_t>(0x8876017Cu);
constexpr int32_t kErrOutOfMemory = static_cast<int32_t>(0x8007000Eu);

// Gives the surface the record of the running mode if it has none.
void DDAllocSurfaceData(DDSURFACEDATA* surface);
// Frees a surface's back-end records (a half-built surface too).  An alias
// only loses its record: the texture belongs to the other surface.
void DDFreeSurfaceData(DDSURFACEDATA* surface);
void DDReleaseSurface(DDSURFACEDATA* surface);

// An empty surface.  Texture mode: a render target (cleared to the opaque
// transparent colour) or a plain texture (all 0); an alias gets no texture.
// Surface mode: a colour-keyed surface filled with its key, any other with
// palette colour 0.  `bRecreate` makes only the pixels again (lost-device
// recovery).
bool DDCreateSurface(DDSURFACEDATA* surface, int32_t width, int32_t height, int32_t bColorKey,
                     int32_t nMemoryType, int32_t nMemType, int32_t bAlias, int32_t bRecreate);
// An empty surface for scratch work, whose user writes every pixel it
// reads before reading it (it fills each area it draws in and reads): the
// clear is left out, so that a large one costs no time and no memory but
// for the part in use.  Otherwise as DDCreateSurface.
bool DDCreateScratchSurface(DDSURFACEDATA* surface, int32_t width, int32_t height,
                            int32_t bColorKey, int32_t nMemType);
// A surface from a BMP file (a program path): DDSURF_OK, DDSURF_CREATESURFACE_ERR,
// DDSURF_LOADIMAGE_ERR (missing, damaged or not a BMP), DDSURF_MIRROR_ERR,
// or the negative error of a failed texture.
int32_t DDCreateSurfaceFromFile(DDSURFACEDATA* surface, const std::string& file, int32_t bColorKey,
                                int32_t nBpp, int32_t nMemoryType, int32_t nMemType, int32_t bAlias,
                                int32_t bIndexMap, int32_t nMirrorWidth, int32_t nMirrorHeight,
                                int32_t bRecreate);
// Whether the last DDCreateSurfaceFromFile refused its picture because it
// would pass what the loaded pictures may hold together
// (picture_budget.h): a refusal its caller tells even where a missing
// picture is silent.
bool DDPictureRefusedForSum();
// The same from the picture of `file` already decoded (kept as the
// surface's file, from which it is loaded again after a loss), so that a
// caller that decoded the file does not decode it twice.
int32_t DDCreateSurfaceFromImage(DDSURFACEDATA* surface, const BmpImage& image,
                                 const std::string& file, int32_t bColorKey, int32_t nBpp,
                                 int32_t nMemoryType, int32_t nMemType, int32_t bAlias,
                                 int32_t bIndexMap, int32_t nMirrorWidth, int32_t nMirrorHeight,
                                 int32_t bRecreate);
// Debug-logs the name of codes 4, 8 and 9 and gives false; true otherwise.
bool DDSurfaceErrorName(int32_t code);

// Texture sizes: the size a texture of the asked size takes on the device
// (powers of two, square), and whether the device takes it (logged when not).
// Textures here are always allocated at the asked size.
void DDAdjustTextureSize(int32_t* width, int32_t* height);
bool DDCheckTextureSize(int32_t width, int32_t height);
// Surface mode: 1 with *lpbOver set when the bitmap is wider or taller than
// the maximum, 0 when it cannot be loaded.  Texture mode: 1 (*lpbOver 0).
int32_t DDCheckBitmapSize(int32_t* lpbOver, const std::string& file, int32_t nMaxWidth,
                          int32_t nMaxHeight);

// Surface mode: copies a bitmap file into the surface, mirroring frames of
// the mirror width and height.  True at once in texture mode or for "".
bool CopyBitmap(DDSURFACEDATA* surface, const std::string& file, int32_t nBpp, int32_t bIndexMap,
                int32_t nMirrorWidth, int32_t nMirrorHeight);
// Texture mode: draws each whole frame of the mirror width of `source` into
// the same frame of `surface`, mirrored left to right.
bool DDCreateMirror(DDSURFACEDATA* surface, DDSURFACEDATA* source, int32_t nMirrorWidth,
                    int32_t nMirrorHeight);
// Surface mode: copies the surface's file in again (after a restore).
int32_t DDRecopySurface(DDSURFACEDATA* surface, int32_t nBpp);
// Builds the palette-index map of the surface from its pixels.
int32_t DDBuildPaletteIndexMap(DDSURFACEDATA* surface);
