// Fuzz target: the ten databases and the tables start-up builds from them.
// The input is up to ten files joined by the part separator, in the order
// start-up reads them (AnimeSet.dat to Bgm.dat); a file the input does not
// give is the rich project's.  They are read as start-up reads them, over
// the program's defaults, the tables are built, and every step and effect
// parameter is read through the project's own accessors.  A bad index met
// while the files are read is a fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/checked.h"
#include "core/record_file.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/project_state.h"
#include "project/database.h"
#include "project/database_tables.h"
#include "project/database_view.h"
#include "project/effect_params.h"
#include "project/file_paths.h"
#include "project/frame_tables.h"

namespace {

fuzz::ProjectState& State() {
  static fuzz::ProjectState state;
  return state;
}

// "data\database\Anime.dat" as a host path relative to the game folder.
std::string HostPath(const char* path) {
  std::string out = path;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

int64_t Walk(const std::vector<ANIMSTEPLIST>& tables) {
  int64_t sum = 0;
  for (const ANIMSTEPLIST& steps : tables)
    for (const ANIMSTEP& step : steps) sum += step.nPicture + step.nDuration + step.bLock;
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!fuzz::LoadRichProject()) std::abort();
  State().Take();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  State().Restore();
  const auto parts = fuzz::SplitParts(data, size, 10);
  for (size_t i = 0; i < 10; ++i) {
    const std::string file = HostPath(g_FilePathTable[kDatabasePathEntries[i]]);
    if (i < parts.size())
      fuzz::WriteGameFile(file, parts[i]);
    else
      fuzz::WriteGameFile(file, fuzz::RichProjectFile(file));
  }

  // As start-up reads them: over the defaults, texts without carriage
  // returns.
  g_Database = cDatabase();
  bStripCR = 1;
  int32_t loaded = 0;
  {
    const fuzz::BadIndexIsAFault fault("databases");
    loaded = g_Database.Load();
  }
  bStripCR = 0;
  if (loaded) {
    BuildDatabaseTables();
    volatile int64_t sink = Walk(g_AnimeFrameTables) + Walk(g_EffectFrameTables);
    for (const cCharaEffectParam& p : g_CharaEffectParams) sink = sink + p.Record().m_nKind;
    for (const cCharaEffectParam& p : g_CharaEffectParams2) sink = sink + p.Record().m_nKind;
    for (const cScrEffectParam& p : g_ScrEffectParams) sink = sink + p.Record().m_nKind;
    for (const cScrEffectParam& p : g_ScrEffectParams2) sink = sink + p.Record().m_nKind;
    const cDatabaseView& view = ProjectDatabaseView();
    for (int32_t list = 0; list < kDbListCount; ++list)
      sink = sink + view.Count(static_cast<eDatabaseList>(list));
    for (int32_t i = -1; i <= view.Count(kDbSwordType); ++i)
      sink = sink + static_cast<int64_t>(view.SwordFrameTimes(i).size());
    (void)sink;
  }
  State().Restore();
  return 0;
}
