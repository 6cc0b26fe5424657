// The descriptor counts of every project and user data record at the
// current version.  A numbered field is one descriptor, an array of k
// values among them included (the five parameters of an effect kind);
// where the values are not numbered each named value is a descriptor of its
// own (the three bytes of the transparent colour of the project settings
// are numbered 26 to 28, three descriptors).
#include <functional>
#include <memory>

#include "project/database.h"
#include "project/db_anime.h"
#include "project/db_effect.h"
#include "project/db_media.h"
#include "project/db_sword.h"
#include "project/option_data.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "project/system_data_items.h"
#include "project/world_icon.h"
#include "project/world_map.h"
#include "tests/core/record_counts.h"
#include "tests/project/save_data_fixture.h"

namespace {

using ProjectRecordCounts = SaveDataFixture;

template <class T>
std::unique_ptr<cRecord> Make() {
  return std::make_unique<T>();
}

TEST_F(ProjectRecordCounts, EveryClassAtTheCurrentVersion) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<cRecord>()> make;
    RecordCounts counts;
  } classes[] = {
      {"cDatabase", Make<cDatabase>, {0, 0}},
      {"cDbAnimeFrame", Make<cDbAnimeFrame>, {3, 0}},
      {"cDbAnime", Make<cDbAnime>, {3, 1}},
      {"cDbAnimeSet", Make<cDbAnimeSet>, {3, 1}},
      {"cDbBmpCharaExc", Make<cDbBmpCharaExc>, {3, 2}},
      {"cDbSwordFrame", Make<cDbSwordFrame>, {10, 0}},
      {"cDbSwordType", Make<cDbSwordType>, {1, 3}},
      {"cDbEffectFrame", Make<cDbEffectFrame>, {2, 0}},
      {"cDbEffect", Make<cDbEffect>, {4, 2}},
      {"cDbCharaEffect", Make<cDbCharaEffect>, {2, 1}},
      {"cDbScrEffect", Make<cDbScrEffect>, {2, 1}},
      {"cDbPicture", Make<cDbPicture>, {1, 2}},
      {"cDbSound", Make<cDbSound>, {1, 2}},
      {"cDbBgm", Make<cDbBgm>, {1, 2}},
      {"cSystemData", Make<cSystemData>, {61, 1}},
      {"cStatusItem", Make<cStatusItem>, {6, 1}},
      {"cMenuFlags", Make<cMenuFlags>, {1, 0}},
      {"cStartOption", Make<cStartOption>, {2, 2}},
      {"cNamedValue", Make<cNamedValue>, {1, 1}},
      {"cOptionData", Make<cOptionData>, {4, 1}},
      {"cWorldMapData", Make<cWorldMapData>, {8, 2}},
      {"cWorldChip", Make<cWorldChip>, {3, 2}},
      {"cWorldIcon", Make<cWorldIcon>, {2, 1}},
      {"cWorldEntry", Make<cWorldEntry>, {14, 2}},
      {"cSaveData", Make<cSaveData>, {35, 3}},
      {"cSaveChara", Make<cSaveChara>, {5, 0}},
      {"cSaveStageRec", Make<cSaveStageRec>, {4, 2}},
      {"cSavePair", Make<cSavePair>, {2, 0}},
  };
  for (const auto& c : classes) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<cRecord> record = c.make();
    EXPECT_EQ(RegisteredCounts(*record), c.counts);
    EXPECT_EQ(SavedCounts(*record, dir_), c.counts);
  }
}

TEST_F(ProjectRecordCounts, ArrayFieldsAreOneDescriptor) {
  cDbCharaEffect effect;
  effect.RegisterFields(nDataVersion);
  ASSERT_EQ(effect.Fields().size(), 2u);
  EXPECT_EQ(effect.Fields()[1].nCount, 5);
  EXPECT_EQ(effect.Fields()[1].nWidth, 4);
}

}  // namespace
