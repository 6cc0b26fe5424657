#include "shell/app_init.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "content/label_lists.h"
#include "content/palette.h"
#include "core/game_files.h"
#include "core/load_stop.h"
#include "core/msgbox.h"
#include "core/paths.h"
#include "core/random.h"
#include "core/record.h"
#include "core/record_file.h"
#include "core/report.h"
#include "core/sysreport.h"
#include "core/timer.h"
#include "core/version.h"
#include "engine/flow/param_ranges.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/drawing.h"
#include "media/input/input.h"
#include "media/input/key_config.h"
#include "media/sound/bgm.h"
#include "media/sound/sound.h"
#include "media/sound/sound_table.h"
#include "media/text/dd_digits.h"
#include "media/text/system_fonts.h"
#include "platform/cp932_literal.h"
#include "platform/display_area.h"
#include "platform/host_files.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "play/start_free_stage.h"
#include "project/boot_data.h"
#include "project/database.h"
#include "project/database_view.h"
#include "project/default_data.h"
#include "project/effect_params.h"
#include "project/file_paths.h"
#include "project/frame_tables.h"
#include "project/option_data.h"
#include "project/save_data.h"
#include "project/screen_mode.h"
#include "project/system_data.h"
#include "project/system_ini.h"
#include "project/user_files.h"
#include "project/window_data.h"
#include "project/world_map.h"
#include "scene/palette_cycle.h"
#include "scene/scene_manager.h"
#include "shell/app_flags.h"
#include "shell/dialogs/boot_dialog.h"
#include "shell/main_window.h"
#include "shell/transparent_colour.h"
#include "ui/key_router.h"

namespace {

constexpr int32_t kShowMaximized = 3;  // the show command of a maximised window

// Reads one of the user's settings files through `read`.  A missing file is
// a first run's and leaves the defaults silently; one that is there but
// cannot be read (damaged, too large, or written by a newer program) leaves
// them too, with a line of the run report naming it.  0 when not read,
// with why in `whyNot` when given.
template <class Read>
int32_t ReadSettingsFile(const char* path, Read read, FileNotRead* whyNot = nullptr) {
  FileNotRead why;
  if (read(&why)) return 1;
  ReportUserFileNotRead(kSettingsFile, path, why, "the defaults are used");
  if (whyNot != nullptr) *whyNot = why;
  return 0;
}

// The game's data files, sounds and pictures that the start loads stop for
// a close asked for meanwhile (core/load_stop.h): a load so stopped tells
// nothing, and the start ends as the close ends a run.
bool LoadProjectData() {
  // The first-run copy, then the folders.
  if (!CreateDefaultData(g_hMainWindow)) {
    // A close that came while the first run's question waited answered it:
    // no failure of the folders, the start ends as the close ends it.
    if (CloseStopsLoad()) return false;
    ReportPrintfBox(
        "%s",
        "「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。"_sj);
    return false;
  }
  CreateProjectFolders();
  const cLoadStopScope mayStop;
  if (!g_Database.Load()) {
    if (LoadStoppedForClose()) return false;
    ReportPrintfBox("%s", "データベースの読み込みに失敗…"_sj);
    return false;
  }
  g_Database.MakeWorkingCopies();
  BuildAnimeFrameTables(g_AnimeFrameTables);
  BuildEffectFrameTables(g_EffectFrameTables);
  BuildCharaEffectInstances(g_CharaEffectParams, g_CharaEffectParams2);
  BuildScrEffectInstances(g_ScrEffectParams, g_ScrEffectParams2);
  if (!LoadSystemDataFile(g_FilePathTable[kPathSystem])) {
    if (LoadStoppedForClose()) return false;
    ReportPrintfBox("%s%s", g_FilePathTable[kPathSystem], " の読み込みに失敗…"_sj);
    return false;
  }
  return true;
}

void LoadSettings() {
  SetSystemIniDefaults(g_SystemIni, g_SystemData.vStartOptions);
  if (!LoadSystemIni("System.ini", g_SystemIni, g_SystemData.vStartOptions)) {
    ReportPrintfBox("%s", "System.ini の読み込みに失敗しました！"_sj);
    SetSystemIniDefaults(g_SystemIni, g_SystemData.vStartOptions);
  }
}

bool InitDrawing(const SCREENMODE& mode, int32_t& showCommand) {
  const int32_t vsync = g_SystemIni.VSync != 0 ? 1 : 0;
  auto init = [&] {
    return DDInit(g_SystemIni.Direct3D, g_hMainWindow, 640, 480, mode.nBpp, vsync, mode.bWindowed, 1,
                  60, vsync, g_SystemSurface, g_SystemBmpDesc, kSystemSurfaceCount);
  };
  if (!init()) {
    if (g_SystemIni.Direct3D == 0) {
      DebugLogPrintf("%s", "DDInit失敗"_sj);
      return false;
    }
    DDRelease();
    g_SystemIni.Direct3D = 0;
    if (!init()) {
      DebugLogPrintf("%s", "DDInit失敗"_sj);
      return false;
    }
  }
  if (g_SystemIni.Direct3D != 0) {
    if (lpDTCon != nullptr)
      lpDTCon->strTextureAdvice =
          "テクスチャの作成に失敗しました！\nビデオカードの性能が十分ではないかもしれません。\nSystem.iniファイルで「Direct3D=0」に変更してDirect3Dを無効にすれば改善される可能性があります。"_sj;
  }
  LinkSystemAliases();
  // The window's placement from the last run.
  if (g_SystemIni.WindowMode != 0) {
    hostdisplay::Area area;
    RECT usable{0, 0, 640, 480};
    if (hostdisplay::UsableArea(area))
      usable = RECT{area.x, area.y, area.x + area.width, area.y + area.height};
    const char* path = g_FilePathTable[kPathWindow];
    const auto read = [&](FileNotRead* why) {
      return LoadWindowData(g_WindowData, path, usable, why);
    };
    FileNotRead why;
    if (ReadSettingsFile(path, read, &why)) {
      hostwin::SetPosition(g_WindowData.x, g_WindowData.y);
      // A resizable texture-mode window also gets its size back.
      if (g_SystemIni.Direct3D != 0 && g_SystemIni.WindowMode == 2)
        hostwin::SetClientSize(g_WindowData.width, g_WindowData.height);
      if (g_WindowData.bMaximized) showCommand = kShowMaximized;
    } else {
      // A damaged file is left as it is, quietly; one not read for a cause
      // outside it is kept by the record files, which tell its save.
      g_bKeepWindowFile = why.nError == 0 && host::IsFile(path) ? 1 : 0;
    }
  }
  // The window shown, full screen or not: until now it was hidden (unless
  // a box or the start-up dialog showed it), so a full-screen start never
  // shows it in a window.
  if (g_DDConfig.bWindowed == 0) hostwin::SetFullScreen(true);
  hostwin::ShowWindow();
  if (g_DDConfig.bWindowed != 0 && showCommand == kShowMaximized) hostwin::Maximize();
  ReportDisplayInfo(1);
  DebugLogPrintf("%s", "DDInit成功"_sj);
  return true;
}

// The palette and the transparent colour, in texture mode or
// when the surface mode made its display palette, which it does at every
// depth: at 16 and 32 bits too the palette numbers need their colours (the
// fonts', the backdrop's) and the surfaces their transparent colour.
// Both come from one picture: when it is missing, empty or damaged the
// start ends with the box that names it.
bool InitPalette() {
  if (!DDIsTextureMode() && !DDHasDisplayPalette()) return true;
  const std::string& file = g_SystemBmpDesc[0].szFileName;
  const bool loaded = DDLoadPaletteFromFile(g_Palette, file) != 0;
  if (loaded) {
    g_PaletteSaved = g_Palette;
    if (SetTransparentColour(file)) return true;
  }
  if (LoadStoppedForClose()) return false;  // the close's, told by nobody
  if (!loaded) DebugLogPrintf("%s", "DDLoadPaletteFromFile失敗"_sj);
  ReportPrintfBox("%s%s", file.c_str(), " の読み込みに失敗！"_sj);
  return false;
}

bool InitPaletteAndSurfaces() {
  if (!InitPalette()) return false;
  if (g_SystemIni.Direct3D == 0) {
    DDSetPresentByCopy(
        ChoosePresentByBlt(g_SystemIni, hostdisplay::RefreshRate(), g_SceneManager.m_nFps));
  }
  const int32_t first[] = {1};
  return DDLoadSurfaces(g_SystemSurface, first, 1);
}

bool InitFonts() {
  int32_t index = g_SystemData.nFontIndex;
  if (index < 0 || index >= kFontNameCount) index = kDefaultFontIndex;
  const int32_t cache =
      g_SystemIni.Direct3D != 0 ? g_SystemIni.D3D_FontCache : g_SystemIni.DD_FontCache;
  for (FONTDESC& desc : g_SystemFontDesc) {
    desc.szFace = g_FontNameList[index];
    if (desc.nFast == 2) desc.nFast = cache;
  }
  if (!CreateFonts(g_SystemFont, g_SystemFontDesc, kSystemFontCount)) return false;
  g_SystemFont[1].m_bCentre = g_SystemData.bFontCentre;
  g_SystemFont[1].m_bIcon = g_SystemData.bFontIcons;
  return CreateDigitFonts(g_ExtraSurface, g_ExtraBmpDesc, kExtraSurfaceCount, g_SystemFont,
                          g_SystemFontDesc) != 0;
}

void InitInputAndOptions() {
  for (cInput& input : g_Input) input.InitButtonMasks();
  if (!LoadKeyConfig(g_FilePathTable[kPathKeyConfig], g_KeyConfig))
    SetDefaultKeyConfig(g_KeyConfig);
  const char* path = g_FilePathTable[kPathOption];
  ReadSettingsFile(path, [&](FileNotRead* why) {
    return LoadRecordFile(g_OptionData, path, kSettingsFile.maxBytes, why);
  });
}

// Music and sound never stop the start: without an output, a soundfont or a
// file the game runs on, silent there.
void InitSound() {
  if (g_OptionData.bBgm == 1 &&
      !g_BgmPlayer.Init(1, &g_BgmOggPaths, &g_BgmMidiPaths, kDefaultBgmTracks))
    ReportPrintf("Sound : music is silent");
  if (!DS_Init(g_hMainWindow, 22050, 8, 1)) {
    ReportPrintf("Sound : sound effects are silent");
    DebugLogPrintf("%s", "DS_Init失敗！"_sj);
    return;
  }
  DebugLogPrintf("DSCreate");
  std::vector<std::string> database;
  for (const cDbSound& sound : g_Database.m_Sound) database.push_back(sound.m_strFile);
  LoadSoundTable(g_SystemData.vSystemSounds, database, g_OptionData.nSeVolume);
}

bool LoadWorld() {
  const cLoadStopScope mayStop;
  if (!LoadRecordFile(g_WorldMapData, g_FilePathTable[kPathWorldMap], kMaxGameDataFileBytes)) {
    if (LoadStoppedForClose()) return false;
    ReportPrintfBox("%s%s", g_FilePathTable[kPathWorldMap], " のロードに失敗！"_sj);
    return false;
  }
  if (CloseStopsLoad()) return false;
  return LoadCommonPalette(g_FilePathTable[kPathCommonPalette]) != 0;
}

// What standard error says of the command line's stage `stage` (a program
// path) when it cannot be started, and why, naming it as the user typed it
// (`typed`, UTF-8); a numbered variant found in its place is named beside it.
void SayStageNotStarted(const std::string& stage, bool variant, const std::string& typed) {
  std::string shown = typed;
  if (variant) {
    std::string name = stage;
    StripDirectory(name);
    shown = (std::filesystem::path(typed).parent_path() / text::Cp932ToUtf8(name)).string();
  }
  std::string why;
  if (const char* refused = host::WhyRefused(stage))
    why = std::string("is refused, ") + refused;
  else
    why = host::Exists(stage) ? "is not a regular file" : "does not exist";
  std::fprintf(stderr, "the stage %s %s; the game starts at its title\n", shown.c_str(),
               why.c_str());
}

// The stage given by the command line (typed there as `typed`) or
// FreeStage (`typed` empty).  One that is not there is no failure: the
// game starts at its title.
bool StartStageAtStart(const std::string& typed) {
  if (g_SystemIni.FreeStage[0] == '\0') return true;
  const std::string asked = g_SystemIni.FreeStage;
  std::string stage = asked;
  FindNewestNumbered(stage, stage, "stg4");
  std::snprintf(g_SystemIni.FreeStage, sizeof g_SystemIni.FreeStage, "%s", stage.c_str());
  if (!host::IsFile(stage)) {
    ReportPrintfDebug("%s%s%s", "「"_sj, stage.c_str(), "」の読み込みに失敗しました！"_sj);
    // Whoever typed it is told too, where they typed it.
    if (!typed.empty()) SayStageNotStarted(stage, stage != asked, typed);
    g_SystemIni.FreeStage[0] = '\0';
    return true;
  }
  g_bDirectStart = 1;
  if (!StartFreeStage(stage, 1)) return false;
  g_SaveData.bSubStage = 0;
  g_SceneManager.m_nGameMode = kModeFreePlay;
  g_SceneManager.m_bRankingOn = 1;
  g_SceneManager.m_nTitleItem = kTitleFreePlay;
  g_SceneManager.m_nKind = kSceneGame;
  g_SceneManager.m_nEntryMode = 0;
  return true;
}

// True when a close stopped a load of the start, with its reason in
// `notStarted`.
bool StoppedForClose(RunEnd* notStarted) {
  RunEnd reason = RunEnd::kUserClosed;
  if (!LoadStoppedForClose(&reason)) return false;
  if (notStarted != nullptr) *notStarted = reason;
  return true;
}

// The command line's choices over System.ini's, in memory only (System.ini
// is never written).
void OverrideDisplaySettings(const DisplayOverrides& display) {
  if (display.bFullScreen) g_SystemIni.WindowMode = 0;
  if (display.bSurfaceMode) g_SystemIni.Direct3D = 0;
  if (display.bVSync) g_SystemIni.VSync = 1;
}

}  // namespace

// The drawing mode.  Direct3D of 2 or more leaves it to the player:
// Boot.dat holds the last choice, and the start-up dialog opens on it
// unless Boot.dat says not to ask again.  Cancelling the dialog ends the
// start without a word.
bool ChooseDrawingMode() {
  if (g_SystemIni.Direct3D >= 2) {
    const char* path = g_FilePathTable[kPathBoot];
    ReadSettingsFile(path, [&](FileNotRead* why) {
      return LoadRecordFile(g_BootData, path, kSettingsFile.maxBytes, why);
    });
    if (g_BootData.bNoAsk == 0 && AskDrawingMode() == 0) return false;
    g_SystemIni.Direct3D = g_BootData.nDrawMode == 1 ? 1 : 0;
  } else if (g_SystemIni.Direct3D < 0) {
    g_SystemIni.Direct3D = 1;
  }
  return true;
}

void PrepareDataReading() {
  nDataVersion = kCurrentDataVersion;
  bStripCR = 1;
  // The command parameter ranges, before any data is read.
  InitCmdParamRanges();
  // The stage records keep the database numbers they name only while they
  // are inside g_Database's lists; without the view every list counts as
  // empty and a loaded stage loses its effects, sounds and animations.
  InstallProjectDatabaseView();
}

bool AppInit(const std::string& stagePath, int32_t showCommand, const DisplayOverrides& display,
             RunEnd* notStarted, const std::string& typedStage) {
  if (notStarted != nullptr) *notStarted = RunEnd::kFailure;
  // The random seed is the window thread's (main seeds it beforehand when
  // the command line gives one).
  PrepareDataReading();
  if (!LoadProjectData()) {
    StoppedForClose(notStarted);
    return false;
  }
  // The window has the game's title from here on, also under the boxes
  // that come before the main window takes it.
  hostwin::SetTitle(g_SystemData.strTitle);
  LoadSettings();
  OverrideDisplaySettings(display);
  // A full-screen start is full screen before anything is shown in the
  // window (the start-up dialog, a box).
  if (g_SystemIni.WindowMode == 0) hostwin::SetFullScreen(true);
  if (!ChooseDrawingMode()) {
    if (notStarted != nullptr) *notStarted = RunEnd::kStartCancelled;
    return false;
  }
  if (!stagePath.empty())
    std::snprintf(g_SystemIni.FreeStage, sizeof g_SystemIni.FreeStage, "%s", stagePath.c_str());
  g_SceneManager.m_nFps = 60;
  g_SceneManager.m_nFadeSpeed = 10;
  for (cInput& input : g_Input) input.SetRepeat(18, 6);
  const SCREENMODE mode = ChooseScreenMode(g_SystemIni, kDesktopBpp, ScreenOptionsOf(g_SystemData));
  if (!mode.Valid()) {
    ReportPrintfBox("%s", ScreenModeErrorText(mode.error));
    return false;
  }
  // A texture-mode window of WindowMode 2 may be resized; the frame is
  // scaled into it.
  if (mode.bResizable) hostwin::SetResizable(true);
  g_MainWnd.Attach(g_SystemData.strTitle.c_str());
  if (!InitDrawing(mode, showCommand)) {
    ReportPrintfBox("%s", "画面の初期化に失敗しました！"_sj);
    return false;
  }
  if (!InitPaletteAndSurfaces()) {
    StoppedForClose(notStarted);
    return false;
  }
  if (!InitFonts()) {
    ReportPrintfBox("%s", "フォントの作成に失敗しました！"_sj);
    return false;
  }
  InitInputAndOptions();
  if (g_DDConfig.nBpp == 8 && !LoadHbtPalette(g_OptionData.nHbtPalette)) {
    StoppedForClose(notStarted);
    return false;
  }
  InitSound();
  if (StoppedForClose(notStarted)) return false;
  if (!LoadWorld()) {
    StoppedForClose(notStarted);
    return false;
  }
  if (stagePath.empty()) return StartStageAtStart(std::string());
  return StartStageAtStart(typedStage.empty() ? text::Cp932ToUtf8(stagePath) : typedStage);
}

void AppExit() {
  if (DDIsTextureMode() || DDIsSurfaceMode()) {
    // The glyph counts of the two first fonts' full-width sheets.
    if (g_SystemFont[0].m_lpFastFont_FullAdd != nullptr)
      ReportPrintf("Font10 : %d", g_SystemFont[0].m_lpFastFont_FullAdd->m_nCount);
    if (g_SystemFont[1].m_lpFastFont_FullAdd != nullptr)
      ReportPrintf("Font16 : %d", g_SystemFont[1].m_lpFastFont_FullAdd->m_nCount);
  }
  DSRelease();
  g_BgmPlayer.Release();
  g_SceneManager.DeleteScenes();
  for (cFont& font : g_SystemFont) font.Release();
  for (DDSURFACEDATA& surface : g_ExtraSurface) DDReleaseSurface(&surface);
  if (g_DDConfig.bWindowed)
    DDEnd();
  else
    DDRelease();
  UnhookKeyboardHooks();
}
