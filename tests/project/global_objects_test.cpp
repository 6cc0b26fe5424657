// The program's global objects in the state their construction leaves
// them, before anything touches them (ctest runs every test in a process of
// its own), and the records whose base block holds nothing.
#include "project/global_objects.h"

#include <algorithm>
#include <functional>

#include "project/database_files.h"
#include "tests/core/core_fixture.h"

namespace {

class GlobalObjects : public CoreFixture {
 protected:
  // What the record's Save writes, of a copy (a Save may normalise).
  template <class T>
  std::string Saved(const T& record) {
    T copy = record;
    EXPECT_EQ(copy.SaveToFile("saved.dat"), 1);
    return dir_.ReadFile("saved.dat");
  }
  template <class T>
  std::string SavedList(const std::vector<T>& list) {
    std::vector<T> copy = list;
    EXPECT_EQ(SaveDatabaseFile(copy, "list.dat"), 1);
    return dir_.ReadFile("list.dat");
  }
  std::string SavedDatabase(const cDatabase& d) {
    return SavedList(d.m_AnimeSet) + SavedList(d.m_Anime) + SavedList(d.m_BmpCharaExc) +
           SavedList(d.m_SwordType) + SavedList(d.m_Effect) + SavedList(d.m_CharaEffect) +
           SavedList(d.m_ScrEffect) + SavedList(d.m_Picture) + SavedList(d.m_Sound) +
           SavedList(d.m_Bgm) + SavedList(d.m_CharaEffectWork) + SavedList(d.m_ScrEffectWork);
  }
};

bool NoThread(const cThread& t) { return !t.m_hThread && !t.IsRunning(); }

bool ZeroFilled(const DDSURFACEDATA& s) {
  return !s.lpDT && !s.lpDDraw && s.szName.empty() && s.nWidth == 0 && s.nHeight == 0 &&
         s.nTexWidth == 0 && s.nTexHeight == 0 && s.szFileName.empty() && s.nMemoryType == 0 &&
         s.nMirrorWidth == 0 && s.nMirrorHeight == 0 && s.lpAlias == nullptr && s.bLost == 0;
}

bool NotCreated(const cFont& f) {
  return f.nID == 0 && !f.m_bCreated && f.m_szFace.empty() && f.m_nHeight == 0 &&
         f.m_dwColor == 0 && ZeroFilled(f.m_Work) && f.m_lpFrameSurface == nullptr &&
         f.m_lpIconSurface == nullptr && f.m_bIcon == 0 && f.m_bFast == 0 && !f.m_lpFastFont_Half &&
         !f.m_lpFastFont_FullAdd && f.m_bCentre == 0;
}

TEST_F(GlobalObjects, EachIsInTheStateItsConstructionLeavesIt) {
  const cInput input;
  const std::pair<const char*, std::function<bool()>> rows[] = {
      {"g_ControlGroup",
       [] {
         return g_ControlGroup.Empty() && g_ControlGroup.m_Windows.Count() == 0 &&
                g_ControlGroup.m_Dialogs.Count() == 0 && &g_WindowList == &g_ControlGroup.m_Dialogs;
       }},
      {"threads",
       [] {
         return NoThread(thGame) && NoThread(thPause) && NoThread(thRanking) &&
                NoThread(thLoadStage);
       }},
      {"g_Input",
       [&] {
         return g_Input.size() == 1 && g_Input[0].m_wDir == 0 && g_Input[0].m_wButton == 0 &&
                g_Input[0].m_DirRuns.size() == input.m_DirRuns.size() &&
                g_Input[0].m_wJoyMask == input.m_wJoyMask && g_Input[0].m_nRepeatDelay == 0;
       }},
      {"surface collections",
       [] {
         return g_StageBmp.empty() && g_StageBmpDesc.empty() && g_SwordBmp.empty() &&
                g_SwordBmpDesc.empty() && g_EffectBmp.empty() && g_EffectBmpDesc.empty() &&
                g_ScenePic.empty() && g_ScenePicDesc.empty() && g_PictureBmp.empty() &&
                g_PictureBmpDesc.empty() && Off_Msg.empty() && g_MsgBmpDesc.empty();
       }},
      {"g_SystemSurface", [] { return std::ranges::all_of(g_SystemSurface, ZeroFilled); }},
      {"g_SystemFont", [] { return std::ranges::all_of(g_SystemFont, NotCreated); }},
      {"g_ExtraSurface", [] { return std::ranges::all_of(g_ExtraSurface, ZeroFilled); }},
      {"sound tables", [] { return g_SoundEntries.empty() && g_SoundParams.empty(); }},
      {"g_BgmPlayer",
       [] {
         const cBgm& b = g_BgmPlayer;
         return b.m_bReady == 0 && !b.m_Vox.Loaded() && b.m_Vox.Channels() == 0 &&
                b.m_Vox.Player(0) == nullptr && b.m_Vox.Current() == -1 &&
                b.m_lpOggPaths == nullptr && b.m_lpMidiPaths == nullptr &&
                b.m_MidiPlayers.Size() == 0 && b.m_vTrackKind.empty() &&
                b.m_vChannelPlays.empty() && b.m_nCurrentTrack == -1;
       }},
      {"g_CommonPalette", [&] { return Saved(g_CommonPalette) == Saved(cEdPalette()); }},
      {"g_SystemData", [&] { return Saved(g_SystemData) == Saved(cSystemData()); }},
      {"g_Database", [&] { return SavedDatabase(g_Database) == SavedDatabase(cDatabase()); }},
      {"derived tables",
       [] {
         return g_AnimeFrameTables.empty() && g_EffectFrameTables.empty() &&
                g_CharaEffectParams.empty() && g_ScrEffectParams.empty() &&
                g_CharaEffectParams2.empty() && g_ScrEffectParams2.empty();
       }},
      {"g_ReplayStream", [&] { return Saved(g_ReplayStream) == Saved(cReplayInput()); }},
      {"g_ReplayStream2", [&] { return Saved(g_ReplayStream2) == Saved(cReplayInput()); }},
      {"g_Stage", [&] { return Saved(g_Stage) == Saved(cEdStage()); }},
      {"g_Stage2", [&] { return Saved(g_Stage2) == Saved(cEdStage()); }},
      {"g_WorldMapData", [&] { return Saved(g_WorldMapData) == Saved(cWorldMapData()); }},
      {"g_SaveData", [&] { return Saved(g_SaveData) == Saved(cSaveData()); }},
      {"g_SaveDataSnapshot", [&] { return Saved(g_SaveDataSnapshot) == Saved(cSaveData()); }},
      {"g_SaveDataSnapshot2", [&] { return Saved(g_SaveDataSnapshot2) == Saved(cSaveData()); }},
      {"g_OptionData", [&] { return Saved(g_OptionData) == Saved(cOptionData()); }},
      {"g_SaveSlotList",
       [] {
         return g_SaveSlotList.size() == 99 &&
                std::ranges::all_of(g_SaveSlotList, [](const cSaveSlotInfo& s) {
                  return s.bUsed == 0 && s.stTime.wYear == 0 && s.stTime.wMonth == 0 &&
                         s.stTime.wDay == 0 && s.stTime.wHour == 0 && s.stTime.wMinute == 0 &&
                         s.stTime.wSecond == 0 && s.stTime.wMilliseconds == 0;
                });
       }},
      {"g_Ranking",
       [&] { return g_Ranking.vList.size() == 5 && Saved(g_Ranking) == Saved(cRanking()); }},
  };
  for (const auto& [name, holds] : rows) EXPECT_TRUE(holds()) << name;
  // The defaults that the comparisons above stand on.
  EXPECT_EQ(g_OptionData.strRankingName, "aaa");
  EXPECT_EQ(g_Database.m_Anime.size(), 2u);
  EXPECT_EQ(g_SaveData.nSlot, -1);
}

TEST_F(GlobalObjects, RecordsWithoutFieldsWriteAnEmptyBaseBlock) {
  // The database container and the palettes keep everything after the
  // base block, at every version.
  const std::string emptyBlock(8, '\0');
  for (int32_t version : {0, 100, 500, 809}) {
    SCOPED_TRACE(version);
    cDatabase database;
    cEdPalette palette;
    cRanking ranking;
    for (cRecord* r : std::initializer_list<cRecord*>{&database, &palette, &ranking}) {
      r->RegisterFields(version);
      EXPECT_TRUE(r->Fields().empty());
      EXPECT_TRUE(r->Strings().empty());
    }
  }
  cDatabase database;
  ASSERT_EQ(database.SaveToFile("db.dat"), 1);
  EXPECT_EQ(dir_.ReadFile("db.dat").substr(4), emptyBlock);
  cEdPalette palette;
  ASSERT_EQ(palette.SaveToFile("palette.dat"), 1);
  EXPECT_EQ(dir_.ReadFile("palette.dat").substr(4, 8), emptyBlock);
}

}  // namespace
