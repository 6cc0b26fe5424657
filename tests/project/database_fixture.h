#pragma once
// A game folder with the run report open, the program's databases at their
// defaults, and helpers that lay out database files byte by byte.
#include <string>
#include <vector>

#include "core/record_file.h"
#include "project/database.h"
#include "project/database_view.h"
#include "project/effect_params.h"
#include "project/frame_tables.h"
#include "tests/core/core_fixture.h"
#include "tests/support/byte_writer.h"

class DatabaseFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    nDataVersion = 809;
    bStripCR = 0;
    g_Database = cDatabase();
    InstallProjectDatabaseView();
  }
  void TearDown() override {
    bStripCR = 0;
    g_Database = cDatabase();
    // The tables derived from the databases start empty, as in the program.
    g_AnimeFrameTables.clear();
    g_EffectFrameTables.clear();
    g_CharaEffectParams.clear();
    g_CharaEffectParams2.clear();
    g_ScrEffectParams.clear();
    g_ScrEffectParams2.clear();
    CoreFixture::TearDown();
  }

  // A database file: the version word, the element count, the elements.
  static std::string DbFile(int32_t version, const std::vector<ByteWriter>& elements) {
    ByteWriter file;
    file.i32(version).i32(static_cast<int32_t>(elements.size()));
    for (const ByteWriter& e : elements) file.bytes(e.data());
    return file.data();
  }

  // Writes a file under the game folder, making its folder.
  void Write(const std::string& name, const std::string& bytes) {
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) dir_.MakeDir(name.substr(0, slash));
    dir_.WriteFile(name, bytes);
  }

  // The bytes a record's Save writes (its file without the version word).
  template <class T>
  std::string SavedBytes(T& record) {
    EXPECT_EQ(record.SaveToFile("saved.dat"), 1);
    return dir_.ReadFile("saved.dat").substr(4);
  }
};
