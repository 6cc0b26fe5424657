// The commands that start display objects: animation effects and
// pictures.
#include <iterator>
#include <list>
#include <string>

#include "content/ed_cmd.h"
#include "core/checked.h"
#include "core/load_stop.h"
#include "core/msgbox.h"
#include "core/report.h"
#include "core/sysreport.h"
#include "core/winmsg.h"
#include "engine/flow/compare.h"
#include "media/draw/bmp_reader.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/picture_budget.h"
#include "platform/cp932_literal.h"
#include "play/scene_game.h"
#include "play/show/display_cmds.h"
#include "project/database.h"
#include "project/system_ini.h"

namespace {

constexpr int32_t kFramesPerTenth = 6;
constexpr int32_t kFullScale = 100;
constexpr int32_t kLowVideoMemoryPercent = 20;

int32_t TenthsToFrames(int64_t tenths) {
  const int64_t frames = tenths * kFramesPerTenth;
  if (frames > INT32_MAX) return INT32_MAX;
  if (frames < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(frames);
}

// Surface mode places a picture in system memory when it is stretched and
// the video memory does not stretch, or when video memory runs low.
int32_t PictureMemoryType(int32_t scale) {
  if (!DDIsSurfaceMode()) return 0;
  if (scale != kFullScale && g_SystemIni.DD_VideoStretch == 0) return 1;
  int32_t total = 0, free = 0;
  GetVideoMemoryMB(&total, &free);
  return total > 0 && int64_t{free} * 100 < int64_t{total} * kLowVideoMemoryPercent ? 1 : 0;
}

// The picture file into a surface at `at` of the picture surface list.
// Without the drawing layer the surface stays empty; the picture's size
// comes from the file either way.  False when the file cannot be loaded,
// or would pass the room the loaded pictures leave.
bool LoadPicture(std::list<DDSURFACEDATA>::iterator at, const std::string& file, int32_t memory,
                 int32_t& width, int32_t& height) {
  BmpImage image;
  const int64_t room = g_DDConfig.bInitialized ? PicturePixelsLeft() : kMaxBmpPixels;
  if (LoadBmpFile(file, image, room) != BmpError::kNone) return false;
  width = image.nWidth;
  height = image.nHeight;
  if (!g_DDConfig.bInitialized) return true;
  return DDCreateSurfaceFromImage(&*at, image, file, 1, g_DDConfig.nBpp, memory, 0, 0, 0, 0, 0,
                                  0) == DDSURF_OK;
}

}  // namespace

int32_t CmdEffect(cChara& chara, const cEdCmd& cmd) {
  cSceneGame* game = TheSceneGame();
  if (game == nullptr || game->m_bClosing) return 0;
  auto p = [&cmd](int32_t i) { return cmd.ParamOrZero(i); };
  if (p(0) == 0) {
    game->m_EffectList.clear();
    return 0;
  }
  if (g_Database.m_Effect.empty()) return 0;
  const cDbEffect& entry = CheckedAt(g_Database.m_Effect, p(0));
  const int32_t w = PercentRound(entry.m_nCellWidth, p(6));
  const int32_t h = PercentRound(entry.m_nCellHeight, p(6));
  cEffectBlock block;
  block.nEffect = p(0);
  GetDisplayPos(w, h, chara, p(1), p(2), p(3), p(4), p(5), block.dX, block.dY);
  block.nWidth = w;
  block.nHeight = h;
  block.bAlwaysAnimate = p(7);
  cEffect effect;
  effect.Set(block);
  game->m_EffectList.push_back(std::move(effect));
  if (!p(7)) return 0;
  int64_t tenths = 0;
  for (const cDbEffectFrame& f : entry.m_Frames) tenths += f.m_nDuration;
  game->m_WaitParam.Set(kWaitEffect, 0, TenthsToFrames(tenths), 0);
  game->StopGame(0);
  return 0;
}

int32_t CmdPicture(cChara& chara, const cEdCmd& cmd) {
  cSceneGame* game = TheSceneGame();
  if (game == nullptr || game->m_bClosing) return 0;
  auto p = [&cmd](int32_t i) { return cmd.ParamOrZero(i); };
  std::list<cPicture>& list = game->m_PictureList;
  if (p(0) == 0 && p(12) == 0) {
    game->ClearPictures();
    return 0;
  }
  auto place = list.end();
  if (p(12)) {
    auto found = list.begin();
    while (found != list.end() && !(found->m_bPicById && found->m_nPicId == p(13))) ++found;
    if (found != list.end()) {
      place = game->ErasePicture(found);
      if (p(0) == 0) return 0;
    } else if (p(0) == 0) {
      return 0;
    }
  }
  if (g_Database.m_Picture.empty()) return 0;
  const std::string& file = CheckedAt(g_Database.m_Picture, p(0)).m_strFile;
  // The surface goes to the picture's own place in the surface list.
  const auto index = std::distance(list.begin(), place);
  auto surfaceAt = g_PictureBmp.begin();
  auto descAt = g_PictureBmpDesc.begin();
  for (auto i = index; i > 0 && surfaceAt != g_PictureBmp.end(); --i) {
    ++surfaceAt;
    if (descAt != g_PictureBmpDesc.end()) ++descAt;
  }
  BMPFILEDESC desc;
  desc.szFileName = file;
  desc.bColorKey = 1;
  desc.nMemoryType = PictureMemoryType(p(7));
  surfaceAt = g_PictureBmp.insert(surfaceAt, DDSURFACEDATA{});
  g_PictureBmpDesc.insert(descAt, desc);
  int32_t width = 0, height = 0;
  if (!LoadPicture(surfaceAt, file, desc.nMemoryType, width, height)) {
    DDRemoveSurfaceFromList(g_PictureBmp, g_PictureBmpDesc, &*surfaceAt);
    // A picture a close stopped is the close's: it ends the run, untold.
    if (LoadStoppedForClose()) return 0;
    ErrorBoxF("%s%s", file.c_str(), " 読み込み失敗！"_sj);
    ReportPrintf("%s%s", file.c_str(), " 読み込み失敗！"_sj);
    PostCloseRequest(RunEnd::kFailure);
    return 0;
  }
  const int32_t w = PercentRound(width, p(7));
  const int32_t h = PercentRound(height, p(7));
  double x = 0, y = 0;
  GetDisplayPos(w, h, chara, p(1), p(2), p(3), p(4), p(5), x, y);
  const int32_t frames = p(14) ? 1 : TenthsToFrames(p(9));
  cPicture picture;
  picture.Set(p(0), x, y, w, h, p(11), p(6), p(7), p(8), frames, p(10), p(12), p(13));
  const auto shown = list.insert(place, picture);
  if (!p(10)) return 0;
  switch (p(8)) {
    case kShowUntilKey:
      game->m_WaitParam.Set(kWaitPicture, 1, 0, 0);
      break;
    case kShowForTime:
      game->m_WaitParam.Set(kWaitPicture, 0, frames, 0);
      break;
    default:
      break;
  }
  const cPicture* shownAt = &*shown;
  game->StopGame(0);
  for (auto it = list.begin(); it != list.end(); ++it)
    if (&*it == shownAt) {
      game->ErasePicture(it);
      break;
    }
  return 0;
}
