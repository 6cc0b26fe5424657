// What start-up sets before it reads any data: loaded records check the
// database numbers they name against the project's databases, so a shot's
// hit effect, a character's death effect and an effect command keep the
// entries they name when the databases hold them.
#include <gtest/gtest.h>

#include "content/database_view.h"
#include "content/ed_chara.h"
#include "content/ed_shot.h"
#include "core/record_file.h"
#include "project/database.h"
#include "project/database_view.h"
#include "shell/app_init.h"

namespace {

class DataReading : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDatabaseView(nullptr);
    g_Database = cDatabase();
  }
  void TearDown() override {
    SetDatabaseView(nullptr);
    g_Database = cDatabase();
    bStripCR = 0;
  }
};

TEST_F(DataReading, RecordsKeepTheDatabaseNumbersTheProjectHolds) {
  PrepareDataReading();
  EXPECT_EQ(&DatabaseView(), &ProjectDatabaseView());
  g_Database.m_Effect.resize(3);
  g_Database.m_CharaEffect.resize(3);

  cEdShot shot;
  shot.m_wEffect = 2;
  shot.Validate();
  EXPECT_EQ(shot.m_wEffect, 2);

  cEdChara walker;
  walker.m_sCharaEffect2 = 2;
  walker.m_sEffect = 2;
  walker.Validate();
  EXPECT_EQ(walker.m_sCharaEffect2, 2);
  EXPECT_EQ(walker.m_sEffect, 2);

  // A number past the lists still falls back as before.
  shot.m_wEffect = 3;
  shot.Validate();
  EXPECT_EQ(shot.m_wEffect, 0);
}

}  // namespace
