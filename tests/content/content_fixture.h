#pragma once
// A game folder with the run report open, a fake set of databases for the
// records to validate against, the test-play switches off, and helpers that
// load and save records through files.
#include <array>
#include <string>
#include <vector>

#include "content/database_view.h"
#include "content/editor_switches.h"
#include "core/record.h"
#include "core/version.h"
#include "tests/core/core_fixture.h"
#include "tests/support/byte_writer.h"

class FakeDatabases final : public cDatabaseView {
 public:
  int32_t Count(eDatabaseList list) const override {
    return list >= 0 && list < kDbListCount ? counts[list] : 0;
  }
  std::vector<int32_t> SwordFrameTimes(int32_t index) const override {
    if (index < 0 || static_cast<size_t>(index) >= swords.size()) return {};
    return swords[static_cast<size_t>(index)];
  }

  // Distinct counts, so that a check against the wrong list shows.
  std::array<int32_t, kDbListCount> counts = {3, 4, 5, 2, 6, 7, 8, 9, 10, 11};
  std::vector<std::vector<int32_t>> swords = {{10, 20}, {6000, 5000}};
};

class ContentFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    nDataVersion = kCurrentDataVersion;
    bStripCR = 0;
    g_bFromEditor = 0;
    g_bKeepTestFlows = 0;
    SetDatabaseView(&db_);
  }
  void TearDown() override {
    SetDatabaseView(nullptr);
    g_bFromEditor = 0;
    g_bKeepTestFlows = 0;
    CoreFixture::TearDown();
  }

  // Loads `record` from a file of `version` holding `body` after the
  // version word; 1 when the whole file was read (the record is then
  // replaced), 0 otherwise (the record is unchanged).
  template <class T>
  int32_t LoadBytes(T& record, int32_t version, const ByteWriter& body) {
    dir_.WriteFile("in.dat", ByteWriter().i32(version).bytes(body.data()).data());
    return LoadRecordFile(record, "in.dat");
  }

  // The bytes a record's Save writes (its file without the version word).
  template <class T>
  std::string SavedBytes(T& record) {
    EXPECT_EQ(record.SaveToFile("saved.dat"), 1);
    return dir_.ReadFile("saved.dat").substr(4);
  }

  // Saves a record and loads the file into a fresh one.
  template <class T>
  T RoundTrip(T& record) {
    EXPECT_EQ(record.SaveToFile("trip.dat"), 1);
    T loaded;
    EXPECT_EQ(LoadRecordFile(loaded, "trip.dat"), 1);
    return loaded;
  }

  // The number of field and string descriptors registered at `version`.
  static std::pair<size_t, size_t> Descriptors(cRecord& record, int32_t version) {
    record.RegisterFields(version);
    const std::pair<size_t, size_t> counts{record.Fields().size(), record.Strings().size()};
    record.RegisterFields(nDataVersion);
    return counts;
  }

  FakeDatabases db_;
};
