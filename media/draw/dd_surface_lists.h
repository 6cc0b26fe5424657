#pragma once
// The program's collections of surfaces that the game fills while it runs,
// each with the parallel collection of the descriptors they were made from
// (the n-th descriptor describes the n-th surface).  All start empty; the
// functions of dd_collections.h add, release and remove their entries.
#include <list>
#include <vector>

#include "media/draw/dd_types.h"

// The running stage's own bitmaps.
extern std::vector<DDSURFACEDATA> g_StageBmp;
extern std::vector<BMPFILEDESC> g_StageBmpDesc;
// Sword pictures.
extern std::vector<DDSURFACEDATA> g_SwordBmp;
extern std::vector<BMPFILEDESC> g_SwordBmpDesc;
// Effect pictures.
extern std::vector<DDSURFACEDATA> g_EffectBmp;
extern std::vector<BMPFILEDESC> g_EffectBmpDesc;
// Work surfaces of the title, option, challenge and world-map scenes.
extern std::vector<DDSURFACEDATA> g_ScenePic;
extern std::vector<BMPFILEDESC> g_ScenePicDesc;
// Pictures shown by the picture command.
extern std::list<DDSURFACEDATA> g_PictureBmp;
extern std::list<BMPFILEDESC> g_PictureBmpDesc;
// Surfaces of the message windows.
extern std::list<DDSURFACEDATA> Off_Msg;
extern std::list<BMPFILEDESC> g_MsgBmpDesc;
