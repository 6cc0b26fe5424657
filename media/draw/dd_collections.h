#pragma once
// The callers' collections of surfaces: a vector or list of DDSURFACEDATA
// with a parallel vector or list of BMPFILEDESC (the n-th descriptor
// describes the n-th surface), and the system surfaces of g_DDConfig.
#include <cstdint>
#include <list>
#include <vector>

#include "media/draw/dd_types.h"

// (Re)creates the listed system surfaces from the system descriptor table
// of g_DDConfig.  A required file row that cannot be loaded shows
// "%s の読み込みに失敗！"; a required empty row that cannot be made ends the
// program through the out-of-memory exit; either way false at once.
// Optional rows that fail are left without a surface, silently.  An index
// outside the table is refused (false).  A close asked for meanwhile stops
// the loading between and inside the files, without a word: false, with
// LoadStoppedForClose (core/load_stop.h) true.
bool DDLoadSurfaces(DDSURFACEDATA* lpSurfaces, const int32_t* lpIndexes, int32_t nCount);

// Append (or insert) one empty surface with a descriptor holding the colour
// key, the two memory types and the alias flag (the rest zero), and create
// it; the creation's result.  An index at or past the end appends, a
// negative one inserts at the front.
bool DDAddSurface(std::vector<DDSURFACEDATA>& surfaces, std::vector<BMPFILEDESC>& descs,
                  int32_t nWidth, int32_t nHeight, int32_t bColorKey, int32_t nMemoryType,
                  int32_t nMemType, int32_t bAlias);
bool DDAddSurfaceToList(std::list<DDSURFACEDATA>& surfaces, std::list<BMPFILEDESC>& descs,
                        int32_t nWidth, int32_t nHeight, int32_t bColorKey, int32_t nMemoryType,
                        int32_t nMemType, int32_t bAlias);
bool DDInsertSurfaceToList(std::list<DDSURFACEDATA>& surfaces, std::list<BMPFILEDESC>& descs,
                           int32_t nIndex, int32_t nWidth, int32_t nHeight, int32_t bColorKey,
                           int32_t nMemoryType, int32_t nMemType, int32_t bAlias);
// Releases the surface and removes it and the descriptor at its place: 1,
// or 0 when the surface is not in the list.
int32_t DDRemoveSurfaceFromList(std::list<DDSURFACEDATA>& surfaces, std::list<BMPFILEDESC>& descs,
                                DDSURFACEDATA* surface);
// Releases every surface; the containers keep their elements.
void DDReleaseSurfaces(std::vector<DDSURFACEDATA>& surfaces);
void DDReleaseSurfaceList(std::list<DDSURFACEDATA>& surfaces);
