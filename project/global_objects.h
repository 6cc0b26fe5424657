#pragma once
// The program's global objects: the objects that live for the whole run,
// listed in the order the program builds them (destruction runs the other
// way).  Including this header reaches those of the folders up to project/;
// the main window, the menu cursor and the running stage's lists live in
// the layers above, named where they are.
//
// Each object is defined in the lowest folder that has its class, beside the
// code that owns it, so the order between folders is left open by the
// language.  It cannot show: no object reads another global when it is built
// or destroyed.  What their constructors and destructors touch is their own
// members, constants, the data version (fixed before any object is built),
// or shared state of the drawing, font and sound layers that is never
// destroyed (their lists, mixer and synthesizer; state objects are null
// once freed).  A thread object that still holds an ended thread at exit
// just lets it go.
//
//   #      object                                   where
//   1      g_ControlGroup                           ui/control_group.h
//   2      g_MainWnd                                shell/main_window.h
//   3-6    thGame, thPause, thRanking, thLoadStage  core/thread.h
//   7      g_MenuCursor                             scene/menu.h
//   8      g_Input                                  media/input/input.h
//   9-20   g_StageBmp, g_StageBmpDesc, g_SwordBmp, g_SwordBmpDesc, g_EffectBmp,
//          g_EffectBmpDesc, g_ScenePic, g_ScenePicDesc, g_PictureBmp, g_PictureBmpDesc,
//          Off_Msg, g_MsgBmpDesc                    media/draw/dd_surface_lists.h
//   21     g_SystemSurface                          media/draw/dd_system_surfaces.h
//   22     g_SystemFont                             media/text/system_fonts.h
//   23     g_ExtraSurface                           media/draw/dd_system_surfaces.h
//   24     g_SystemBmpDesc                          media/draw/dd_system_surfaces.h
//   25     g_SystemFontDesc                         media/text/system_fonts.h
//   26     g_ExtraBmpDesc                           media/draw/dd_system_surfaces.h
//   27-28  g_SoundEntries, g_SoundParams            media/sound/sound_table.h
//   29     g_BgmPlayer                              media/sound/bgm.h
//   30     g_CommonPalette                          content/palette.h
//   31     g_SystemData                             project/system_data.h
//   32     g_Database                               project/database.h
//   33-34  g_AnimeFrameTables, g_EffectFrameTables  project/frame_tables.h
//   35-38  g_CharaEffectParams, g_ScrEffectParams, g_CharaEffectParams2,
//          g_ScrEffectParams2                       project/effect_params.h
//   39-40  g_ReplayStream, g_ReplayStream2          content/replay_input.h
//   41-44  HeroList, NpcList, ItemList              engine/objects/chara_lists.h
//          BlockList: the map grid g_MapTiles       engine/state/map_tiles.h
//   45-46  g_Stage, g_Stage2                        content/ed_stage.h
//   47     g_WorldMapData                           project/world_map.h
//   48-50  g_SaveData, g_SaveDataSnapshot, g_SaveDataSnapshot2   project/save_data.h
//   51     g_OptionData                             project/option_data.h
//   52     g_SaveSlotList                           project/save_data_slots.h
//   53     g_Ranking                                project/ranking.h
#include "content/ed_stage.h"
#include "content/palette.h"
#include "content/replay_input.h"
#include "core/thread.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/input/input.h"
#include "media/sound/bgm.h"
#include "media/sound/sound_table.h"
#include "media/text/system_fonts.h"
#include "project/database.h"
#include "project/effect_params.h"
#include "project/frame_tables.h"
#include "project/option_data.h"
#include "project/ranking.h"
#include "project/save_data.h"
#include "project/save_data_slots.h"
#include "project/system_data.h"
#include "project/world_map.h"
#include "ui/control_group.h"
