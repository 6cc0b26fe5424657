// The three database sets: the stage's own character bitmaps, the sword
// pictures and the effect pictures.  Each is built again whole; a picture
// that cannot be loaded leaves its surface empty and a debug-log line (and
// the box of an unreadable picture when it was refused for what the loaded
// pictures hold together), and play goes on without it.  A close asked for
// meanwhile stops the set where it is, without a line (core/load_stop.h):
// the rest stay empty.
#include "play/draw/stage_sheets.h"

#include <set>
#include <string>
#include <vector>

#include "core/load_stop.h"
#include "core/report.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "play/scene_game.h"
#include "project/database.h"

namespace {

// A row of a set: the file, plain or the variant (system memory; in
// texture mode a view without a texture of its own), the width of the
// cells mirrored for the other facing (0 none).
BMPFILEDESC SheetDesc(const std::string& file, int32_t variant, int32_t cell, int32_t optional) {
  BMPFILEDESC d;
  d.szFileName = file;
  d.bColorKey = 1;
  d.nMemoryType = variant;
  d.bAlias = variant != 0 && DDIsTextureMode() ? 1 : 0;
  d.bOptional = optional;
  d.nMirrorWidth = cell;
  return d;
}

// How one set is made from its database.
struct SheetSetKind {
  int32_t perEntry;
  int32_t first;        // the first database entry used
  const int32_t* base;  // per member of a group: the member it draws from, -1 none
  const char* what;     // the failure line's first word
};

// Rebuilds a set: `describe` fills the rows of entry i.
template <class Describe>
void LoadSheetSet(std::vector<DDSURFACEDATA>& surfaces, std::vector<BMPFILEDESC>& descs,
                  const SheetSetKind& kind, size_t entries, Describe describe) {
  DDReleaseSurfaces(surfaces);
  surfaces.clear();
  descs.clear();
  const size_t first = static_cast<size_t>(kind.first);
  const size_t groups = entries > first ? entries - first : 0;
  const size_t per = static_cast<size_t>(kind.perEntry);
  // The surfaces stay where they are made: the layer and the group links
  // hold their addresses.
  surfaces.resize(groups * per);
  descs.reserve(groups * per);
  // Refusals told: once for each file found, whatever its spellings.
  std::set<host::FileIdentity> toldFiles;
  std::set<std::string> toldNames;
  auto firstTelling = [&](const std::string& name) {
    host::FileIdentity file;
    return host::IdentifyFile(name, file) ? toldFiles.insert(file).second
                                          : toldNames.insert(name).second;
  };
  for (size_t g = 0; g < groups && !CloseStopsLoad(); ++g) {
    const size_t at = descs.size();
    descs.resize(at + per);
    describe(static_cast<int32_t>(first + g), &descs[at]);
    for (size_t m = 0; m < per; ++m) {
      const BMPFILEDESC& d = descs[at + m];
      const int32_t result = DDCreateSurfaceFromFile(
          &surfaces[at + m], d.szFileName, d.bColorKey, g_DDConfig.nBpp, d.nMemoryType, d.nMemType,
          d.bAlias, d.bIndexMap, d.nMirrorWidth, d.nMirrorHeight, 0);
      if (result == DDSURF_OK) continue;
      if (LoadStoppedForClose()) break;
      const bool forSum = DDPictureRefusedForSum();
      DDSurfaceErrorName(result);
      DebugLogPrintf("%s %s%s", kind.what, d.szFileName.c_str(), " 読み込み失敗！"_sj);
      // Past what the pictures may hold together: the box of a picture
      // that cannot be read, once for the file, and play goes on.
      if (forSum && firstTelling(d.szFileName))
        ReportPrintfBox("%s%s", d.szFileName.c_str(), " の読み込みに失敗！"_sj);
    }
  }
  descs.resize(groups * per);  // a row a close left unread has an empty one
  for (size_t g = 0; g < groups; ++g)
    for (size_t m = 0; m < per; ++m)
      if (kind.base[m] >= 0)
        surfaces[g * per + m].lpAlias = &surfaces[g * per + static_cast<size_t>(kind.base[m])];
}

constexpr int32_t kStageBase[kStageBmpPerEntry] = {-1, 0, 0, 0};
constexpr int32_t kSwordBase[kSwordBmpPerEntry] = {-1, -1, 0, 1};
constexpr int32_t kEffectBase[kEffectBmpPerEntry] = {-1, 0};

constexpr int32_t kCellPixels = 32;

}  // namespace

void cSceneGame::LoadStageBitmaps() {
  const std::vector<cDbBmpCharaExc>& db = g_Database.m_BmpCharaExc;
  const SheetSetKind kind{kStageBmpPerEntry, 1, kStageBase, "専用bmp"_sj};
  LoadSheetSet(g_StageBmp, g_StageBmpDesc, kind, db.size(), [&](int32_t i, BMPFILEDESC* out) {
    const cDbBmpCharaExc& e = db[static_cast<size_t>(i)];
    const int32_t cell = e.m_bLargeCells != 0 ? kCellPixels * e.m_nCellSize : kCellPixels;
    out[0] = SheetDesc(e.m_strFile, 0, 0, 0);
    out[1] = SheetDesc(e.m_strFile, 0, cell, 0);
    out[2] = SheetDesc(e.m_strFile, 1, 0, 0);
    out[3] = SheetDesc(e.m_strFile, 1, cell, 0);
  });
}

void cSceneGame::LoadSwordBitmaps() {
  const std::vector<cDbSwordType>& db = g_Database.m_SwordType;
  const SheetSetKind kind{kSwordBmpPerEntry, 0, kSwordBase, "ソード"_sj};
  LoadSheetSet(g_SwordBmp, g_SwordBmpDesc, kind, db.size(), [&](int32_t i, BMPFILEDESC* out) {
    const cDbSwordType& e = db[static_cast<size_t>(i)];
    out[0] = SheetDesc(e.m_strFile1, 0, 0, 0);
    out[1] = SheetDesc(e.m_strFile2, 0, 0, 0);
    out[2] = SheetDesc(e.m_strFile1, 1, 0, 0);
    out[3] = SheetDesc(e.m_strFile2, 1, 0, 0);
  });
}

void cSceneGame::LoadEffectBitmaps() {
  const std::vector<cDbEffect>& db = g_Database.m_Effect;
  const SheetSetKind kind{kEffectBmpPerEntry, 1, kEffectBase, "エフェクト"_sj};
  LoadSheetSet(g_EffectBmp, g_EffectBmpDesc, kind, db.size(), [&](int32_t i, BMPFILEDESC* out) {
    const cDbEffect& e = db[static_cast<size_t>(i)];
    out[0] = SheetDesc(e.m_strFile, 0, 0, 1);
    out[1] = SheetDesc(e.m_strFile, 1, 0, 1);
  });
}

void ReleaseStageSheets() {
  for (auto* set : {&g_StageBmp, &g_SwordBmp, &g_EffectBmp}) {
    DDReleaseSurfaces(*set);
    set->clear();
  }
  g_StageBmpDesc.clear();
  g_SwordBmpDesc.clear();
  g_EffectBmpDesc.clear();
}
