#include "media/draw/dd_surface_lists.h"

std::vector<DDSURFACEDATA> g_StageBmp;
std::vector<BMPFILEDESC> g_StageBmpDesc;
std::vector<DDSURFACEDATA> g_SwordBmp;
std::vector<BMPFILEDESC> g_SwordBmpDesc;
std::vector<DDSURFACEDATA> g_EffectBmp;
std::vector<BMPFILEDESC> g_EffectBmpDesc;
std::vector<DDSURFACEDATA> g_ScenePic;
std::vector<BMPFILEDESC> g_ScenePicDesc;
std::list<DDSURFACEDATA> g_PictureBmp;
std::list<BMPFILEDESC> g_PictureBmpDesc;
std::list<DDSURFACEDATA> Off_Msg;
std::list<BMPFILEDESC> g_MsgBmpDesc;
