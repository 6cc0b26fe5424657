#include "project/database_tables.h"

#include "project/database.h"
#include "project/effect_params.h"
#include "project/frame_tables.h"

void BuildDatabaseTables() {
  g_Database.MakeWorkingCopies();
  BuildAnimeFrameTables(g_AnimeFrameTables);
  BuildEffectFrameTables(g_EffectFrameTables);
  BuildCharaEffectInstances(g_CharaEffectParams, g_CharaEffectParams2);
  BuildScrEffectInstances(g_ScrEffectParams, g_ScrEffectParams2);
}
