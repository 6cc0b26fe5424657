#include "project/world_map.h"

#include <gtest/gtest.h>

#include "platform/cp932_literal.h"

namespace {

cWorldIcon Icon(int32_t x, int32_t y, const std::string& name) {
  cWorldIcon icon;
  icon.nX = x;
  icon.nY = y;
  icon.strName = name;
  return icon;
}

TEST(WorldMapLookup, FindIconGivesTheFirstIconOnTheCell) {
  cWorldMapData map;
  map.vIcon = {Icon(3, 4, "a"), Icon(5, 4, "b"), Icon(3, 4, "c"), Icon(-1, 0, "d")};
  struct Case {
    int32_t x, y;
    const char* name;  // null: none
  };
  const Case cases[] = {{3, 4, "a"}, {5, 4, "b"}, {-1, 0, "d"}, {4, 3, nullptr}, {0, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const cWorldIcon* icon = map.FindIcon(c.x, c.y);
    if (c.name == nullptr) {
      EXPECT_EQ(icon, nullptr);
    } else {
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->strName, c.name);
    }
  }
  // A cursor state: column, row, then the screen position.
  struct CursorState {
    int32_t nColumn, nRow, nX, nY;
  };
  EXPECT_EQ(map.FindIconAt(CursorState{5, 4, 288, 224}), &map.vIcon[1]);
  EXPECT_EQ(map.FindIconAt(CursorState{4, 5, 0, 0}), nullptr);
}

TEST(WorldMapLookup, StageKeys) {
  struct Case {
    const char* file;
    const char* key;
  };
  const Case cases[] = {
      {"stage3-1.stg4_809", "stage3."},
      {"stage3.stg4_809", "stage3."},
      {"stage3-10.stg4_809", "stage3."},
      {"boss-2.stg4_809", "boss-2."},
      {"a-1b-1c.dat", "a-1b."},
      {"noext", "noext."},
      {"noext-1", "noext."},
      {"", "."},
      {"data\\stg4\\w1-1.stg4_809", "data\\stg4\\w1."},
      {"data\\v1.0\\stage", "data\\v1.0\\stage."},  // a dot in a folder is no extension
      {"ソ-1.stg4_809"_sj, "ソ."_sj},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(WorldStageKey(c.file), c.key);
  }
}

cWorldEntry StageEntry(int32_t kind, const std::string& file, int32_t setFlag, int32_t var,
                       int32_t value) {
  cWorldEntry e;
  e.SetDefaults();
  e.nKind = kind;
  e.strStageFile = file;
  e.bSetVar = setFlag;
  e.nSetVar = var;
  e.nSetValue = value;
  return e;
}

TEST(WorldMapLookup, IsStageOnMap) {
  cWorldMapData map;
  cWorldIcon first = Icon(1, 1, "");
  first.vEntry = {StageEntry(kWorldEntryRoad, "road-1.stg4_809", 0, 1, 0),
                  StageEntry(kWorldEntryStage, "stage1-1.stg4_809", 0, 1, 0)};
  cWorldIcon second = Icon(2, 1, "");
  second.vEntry = {StageEntry(kWorldEntryWall, "wall.stg4_809", 0, 1, 0),
                   StageEntry(kWorldEntryStage, "stage2.stg4_809", 1, 3, 4)};
  map.vIcon = {first, second};
  // Entries of the second list never count.
  map.vIcon2[0].vEntry = {StageEntry(kWorldEntryStage, "hidden.stg4_809", 0, 1, 0)};
  struct Case {
    const char* key;
    int32_t setFlag, var, value, found;
  };
  const Case cases[] = {
      {"stage1.", 0, 1, 0, 1},
      {"stage1.", 0, 9, 9, 1},  // without a set variable the triple is not compared
      {"stage1.", 1, 1, 0, 0},
      {"Stage1.", 0, 1, 0, 0},  // case counts
      {"stage1", 0, 1, 0, 0},
      {"stage2.", 1, 3, 4, 1},
      {"stage2.", 2, 3, 4, 1},
      {"stage2.", 1, 3, 5, 0},
      {"stage2.", 1, 2, 4, 0},
      {"stage2.", 0, 1, 0, 0},
      {"road.", 0, 1, 0, 0},
      {"wall.", 0, 1, 0, 0},
      {"hidden.", 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " " << c.setFlag << " " << c.var << " " << c.value);
    EXPECT_EQ(map.IsStageOnMap(c.key, c.setFlag, c.var, c.value), c.found);
  }
}

}  // namespace
