#include "project/database.h"

#include <csignal>
#include <cstring>

#include "core/load_stop.h"
#include "core/report.h"
#include "platform/close_signal.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "project/database_files.h"
#include "project/file_paths.h"
#include "tests/project/database_fixture.h"

namespace {

// The ten files in load order, by path-table entry.
const std::vector<size_t> kDefaultSizes = {1, 2, 2, 1, 2, 2, 2, 2, 2, 2};

class DatabaseLoad : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    dir_.MakeDir("data/database");
  }

  // Every database with three entries, written by the program's own writer.
  static void WriteProject() {
    cDatabase db;
    db.m_AnimeSet.resize(3);
    db.m_Anime.resize(3);
    db.m_BmpCharaExc.resize(3);
    db.m_SwordType.resize(3);
    db.m_Effect.resize(3);
    db.m_CharaEffect.resize(3);
    db.m_ScrEffect.resize(3);
    db.m_Picture.resize(3);
    db.m_Sound.resize(3);
    db.m_Bgm.resize(3);
    ASSERT_EQ(SaveDatabaseFile(db.m_AnimeSet, Path(0)), 1);
    ASSERT_EQ(SaveDatabaseFile(db.m_Anime, Path(1)), 1);
    ASSERT_EQ(SaveDatabaseFile(db.m_BmpCharaExc, Path(2)), 1);
    ASSERT_EQ(SaveDatabaseFile(db.m_SwordType, Path(3)), 1);
    ASSERT_EQ(SaveDatabaseFile(db.m_Effect, Path(4)), 1);
    ASSERT_EQ(SaveDatabaseFile(db.m_CharaEffect, Path(5)), 1);
    ASSERT_EQ(SaveDatabaseFile(db.m_ScrEffect, Path(6)), 1);
    ASSERT_EQ(SaveDatabaseFile(db.m_Picture, Path(7)), 1);
    ASSERT_EQ(SaveDatabaseFile(db.m_Sound, Path(8)), 1);
    ASSERT_EQ(SaveDatabaseFile(db.m_Bgm, Path(9)), 1);
  }

  static std::string Path(int32_t i) { return g_FilePathTable[kDatabasePathEntries[i]]; }
  // The file's name in the test's folder.
  static std::string HostName(int32_t i) {
    std::string name = Path(i);
    for (char& c : name)
      if (c == '\\') c = '/';
    return name;
  }

  static std::vector<size_t> Sizes() {
    const cDatabase& d = g_Database;
    return {d.m_AnimeSet.size(),  d.m_Anime.size(),     d.m_BmpCharaExc.size(),
            d.m_SwordType.size(), d.m_Effect.size(),    d.m_CharaEffect.size(),
            d.m_ScrEffect.size(), d.m_Picture.size(),   d.m_Sound.size(),
            d.m_Bgm.size()};
  }

  // The failure was reported for `path` in the run report and in one box.
  void ExpectFailureFor(const std::string& path, bool newer) {
    const std::string first = path + " の読み込みに失敗しました！"_sj;
    const std::string second = "ソフトより上位のバージョンのファイルは使用できません。"_sj;
    const std::string text = newer ? first + "\n" + second : first;
    // The report ends its lines with CR LF.
    EXPECT_EQ(Report(), newer ? first + "\r\n" + second + "\r\n" : first + "\r\n");
    ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(msgbox::ShownBoxes()[0].text, text::Cp932ToUtf8(text));
  }
};

TEST_F(DatabaseLoad, AllTenFilesLoad) {
  WriteProject();
  EXPECT_EQ(g_Database.Load(), 1);
  EXPECT_EQ(Sizes(), std::vector<size_t>(10, 3));
  EXPECT_EQ(Report(), "");
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
}

TEST_F(DatabaseLoad, TheFirstMissingFileStopsTheLoadAndIsNamed) {
  for (int32_t missing = 0; missing < 10; ++missing) {
    SCOPED_TRACE(Path(missing));
    WriteProject();
    ASSERT_TRUE(host::DeleteFile(Path(missing)));
    g_Database = cDatabase();
    ReportOpen("Report_Game.txt");
    msgbox::ClearShownBoxes();
    EXPECT_EQ(g_Database.Load(), 0);
    std::vector<size_t> expected = kDefaultSizes;
    for (int32_t i = 0; i < missing; ++i) expected[i] = 3;
    EXPECT_EQ(Sizes(), expected);
    ExpectFailureFor(Path(missing), false);
  }
}

TEST_F(DatabaseLoad, AFileFarBeyondTheLimitIsRefusedUnreadAndNamed) {
  // Each file its good list, then a hole up to 1 GiB: read whole it would
  // load; it is refused by its size, as a damaged file is.
  for (int32_t huge = 0; huge < 10; ++huge) {
    SCOPED_TRACE(Path(huge));
    WriteProject();
    dir_.WriteSparseFile(HostName(huge), dir_.ReadFile(HostName(huge)), uint64_t{1} << 30);
    g_Database = cDatabase();
    ReportOpen("Report_Game.txt");
    msgbox::ClearShownBoxes();
    EXPECT_EQ(g_Database.Load(), 0);
    std::vector<size_t> expected = kDefaultSizes;
    for (int32_t i = 0; i < huge; ++i) expected[i] = 3;
    EXPECT_EQ(Sizes(), expected);
    ExpectFailureFor(Path(huge), false);
  }
}

// A close asked for while a long file loads stops the load there; a load so
// stopped is no file not read: no box, no line of the run report.
TEST_F(DatabaseLoad, AFileAStopForACloseCutsIsNeverToldAsNotRead) {
  hostsig::InstallCloseSignalHandler();
  for (int32_t stopped = 0; stopped < 10; ++stopped) {
    SCOPED_TRACE(Path(stopped));
    WriteProject();
    // A good list of a million entries of no fields and no strings.
    constexpr int32_t kEntries = 1 << 20;
    dir_.WriteSparseFile(HostName(stopped), ByteWriter().i32(809).i32(kEntries).data(),
                         8 + uint64_t{8} * kEntries);
    g_Database = cDatabase();
    ReportOpen("Report_Game.txt");
    msgbox::ClearShownBoxes();
    std::raise(SIGTERM);
    {
      const cLoadStopScope mayStop;
      EXPECT_EQ(g_Database.Load(), 0);
    }
    EXPECT_TRUE(LoadStoppedForClose());
    hostsig::TakeCloseRequest();
    ForgetLoadStop();
    std::vector<size_t> expected = kDefaultSizes;
    for (int32_t i = 0; i < stopped; ++i) expected[i] = 3;
    EXPECT_EQ(Sizes(), expected);
    EXPECT_EQ(Report(), "");
    EXPECT_TRUE(msgbox::ShownBoxes().empty());
  }
}

TEST_F(DatabaseLoad, ANewerFileIsRefusedWithItsOwnSentence) {
  WriteProject();
  Write(HostName(1), DbFile(810, {}));
  EXPECT_EQ(g_Database.Load(), 0);
  ExpectFailureFor(Path(1), true);
  EXPECT_EQ(g_Database.m_AnimeSet.size(), 3u);
  ASSERT_EQ(g_Database.m_Anime.size(), 2u);
  EXPECT_EQ(g_Database.m_Anime[1].m_strName, "アクションA"_sj);
}

TEST_F(DatabaseLoad, AMissingFileIsNeverTakenForAnEarlierRefusal) {
  WriteProject();
  Write(HostName(0), DbFile(810, {}));
  FileNotRead why;
  EXPECT_EQ(LoadAnimeSetFile(g_Database.m_AnimeSet, Path(0), &why), 0);
  EXPECT_TRUE(why.bNewer);
  ASSERT_TRUE(host::DeleteFile(Path(0)));
  // The reason of the refusal before is not kept.
  EXPECT_EQ(LoadAnimeSetFile(g_Database.m_AnimeSet, Path(0), &why), 0);
  EXPECT_FALSE(why.bNewer);
  EXPECT_EQ(g_Database.Load(), 0);
  ExpectFailureFor(Path(0), false);
}

TEST_F(DatabaseLoad, DamagedFilesStopTheLoadWithoutChangingTheirList) {
  const ByteWriter effect = ByteWriter().i32(4).i32(0).i32(32).i32(32).i32(0).i32(2).str("e")
                                .str("").i32(1).i32(2).i32(0).i32(1).i32(0);
  const std::string good = DbFile(809, {effect, effect});
  struct Case {
    const char* label;
    std::string bytes;
  };
  const Case cases[] = {
      {"count 0x7FFFFFFF", ByteWriter().i32(809).i32(0x7FFFFFFF).bytes(effect.data()).data()},
      {"count -1", ByteWriter().i32(809).i32(-1).bytes(effect.data()).data()},
      {"count INT_MIN", ByteWriter().i32(809).i32(INT32_MIN).data()},
      {"two claimed, one held", ByteWriter().i32(809).i32(2).bytes(effect.data()).data()},
      {"cut in the last frame", good.substr(0, good.size() - 3)},
      {"cut in the count", good.substr(0, 6)},
      {"frame count 0x7FFFFFFF",
       ByteWriter().i32(809).i32(1).bytes(effect.truncated(20)).i32(0x7FFFFFFF).data()},
      {"string length huge", ByteWriter().i32(809).i32(1).i32(4).i32(0).i32(32).i32(32).i32(0)
                                 .i32(2).i32(0x7FFFFFF0).bytes("ab").data()},
      {"version only", ByteWriter().i32(809).data()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteProject();
    Write(HostName(4), c.bytes);
    g_Database = cDatabase();
    g_Database.m_Effect[1].m_strName = "before";
    ReportOpen("Report_Game.txt");
    msgbox::ClearShownBoxes();
    EXPECT_EQ(g_Database.Load(), 0);
    EXPECT_EQ(Sizes(), (std::vector<size_t>{3, 3, 3, 3, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(g_Database.m_Effect[1].m_strName, "before");
    ExpectFailureFor(Path(4), false);
  }
  Write(HostName(4), good);
  EXPECT_EQ(g_Database.Load(), 1);
  ASSERT_EQ(g_Database.m_Effect.size(), 2u);
  EXPECT_EQ(g_Database.m_Effect[1].m_strName, "e");
}

// An element's registered fields at a version: their bytes, and how many
// fields and strings there are.
struct ElementLayout {
  size_t bytes = 0, fields = 0, strings = 0;
  bool operator==(const ElementLayout&) const = default;
};
template <class T>
ElementLayout LayoutOf(int32_t version) {
  T element;
  element.UseLayout(version);
  ElementLayout out{0, element.Fields().size(), element.Strings().size()};
  for (const RECORDFIELD& f : element.Fields())
    out.bytes += static_cast<size_t>(f.nCount) * static_cast<size_t>(f.nWidth);
  return out;
}
template <class... T>
std::vector<ElementLayout> LayoutsOf(int32_t version) {
  return {LayoutOf<T>(version)...};
}

// Each of the ten as this program writes it, then damaged: a field or a
// string more in its first element than that kind registers, a version
// word 0 or a huge element count.  The load stops with its own failure and
// no fatal error.  (A version word 0 is damage where that version
// registers fewer fields than the file holds; a kind registered alike at
// every version reads the file as it is.)
TEST_F(DatabaseLoad, SurplusFieldsStringsAndCountsAreDamage) {
  const auto layouts = [](int32_t version) {
    return LayoutsOf<cDbAnimeSet, cDbAnime, cDbBmpCharaExc, cDbSwordType, cDbEffect,
                     cDbCharaEffect, cDbScrEffect, cDbPicture, cDbSound, cDbBgm>(version);
  };
  const std::vector<ElementLayout> now = layouts(809), old = layouts(0);
  // Adds `delta` to the word at `offset`, or sets it to `value`.
  auto word = [](std::string bytes, size_t offset, int64_t delta, bool set = false) {
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);
    v = set ? static_cast<int32_t>(delta) : static_cast<int32_t>(v + delta);
    bytes.replace(offset, 4, ByteWriter().i32(v).data());
    return bytes;
  };
  for (int32_t i = 0; i < 10; ++i) {
    WriteProject();
    const std::string good = dir_.ReadFile(HostName(i));
    // version, element count, the first element's field count, its fields,
    // its string count.
    const size_t strings = 12 + now[i].bytes;
    ASSERT_GT(good.size(), strings + 4) << Path(i);
    const struct {
      const char* label;
      std::string bytes;
    } cases[] = {
        {"surplus field", word(good, 8, 1)},
        {"surplus string", word(good, strings, 1)},
        {"version 0", word(good, 0, 0, true)},
        {"huge count", word(good, 4, 0x7FFFFFFF, true)},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(Path(i) + " " + c.label);
      WriteProject();
      Write(HostName(i), c.bytes);
      g_Database = cDatabase();
      ReportOpen("Report_Game.txt");
      msgbox::ClearShownBoxes();
      const int32_t fatal = FatalErrorCount();
      if (std::string(c.label) == "version 0" && old[i] == now[i]) {
        EXPECT_EQ(g_Database.Load(), 1);
        EXPECT_TRUE(msgbox::ShownBoxes().empty());
      } else {
        EXPECT_EQ(g_Database.Load(), 0);
        std::vector<size_t> expected = kDefaultSizes;
        for (int32_t j = 0; j < i; ++j) expected[j] = 3;
        EXPECT_EQ(Sizes(), expected);
        ExpectFailureFor(Path(i), false);
      }
      EXPECT_EQ(FatalErrorCount(), fatal);
      EXPECT_TRUE(TakePosted().empty());
    }
  }
}

TEST_F(DatabaseLoad, AnEmptyFileKeepsTheDefaultEntryZero) {
  WriteProject();
  Write(HostName(1), DbFile(809, {}));
  Write(HostName(5), DbFile(809, {}));
  Write(HostName(9), DbFile(150, {}));
  ASSERT_EQ(g_Database.Load(), 1);
  ASSERT_EQ(g_Database.m_Anime.size(), 1u);
  EXPECT_EQ(g_Database.m_Anime[0].m_strName, "なし"_sj);
  EXPECT_EQ(g_Database.m_Anime[0].m_Frames.size(), 1u);
  ASSERT_EQ(g_Database.m_CharaEffect.size(), 1u);
  EXPECT_EQ(g_Database.m_CharaEffect[0].m_nKind, 0);
  ASSERT_EQ(g_Database.m_Bgm.size(), 1u);
  EXPECT_EQ(g_Database.m_Bgm[0].m_strFile, "");
}

ByteWriter KindEffect(int32_t kind) {
  return ByteWriter().i32(2).i32(kind).i32(10).i32(0).i32(32).i32(0).i32(0).i32(1).str("");
}

TEST_F(DatabaseLoad, EntryZeroOfTheEffectKindListsIsNoEffect) {
  WriteProject();
  Write(HostName(5), DbFile(809, {KindEffect(5), KindEffect(6), KindEffect(16)}));
  Write(HostName(6), DbFile(809, {KindEffect(3), KindEffect(13)}));
  ASSERT_EQ(g_Database.Load(), 1);
  ASSERT_EQ(g_Database.m_CharaEffect.size(), 3u);
  EXPECT_EQ(g_Database.m_CharaEffect[0].m_nKind, 0);
  EXPECT_EQ(g_Database.m_CharaEffect[1].m_nKind, 6);
  EXPECT_EQ(g_Database.m_CharaEffect[2].m_nKind, 16);
  ASSERT_EQ(g_Database.m_ScrEffect.size(), 2u);
  EXPECT_EQ(g_Database.m_ScrEffect[0].m_nKind, 0);
  EXPECT_EQ(g_Database.m_ScrEffect[1].m_nKind, 13);
}

TEST_F(DatabaseLoad, CarriageReturnsAreDroppedFromTexts) {
  WriteProject();
  const ByteWriter picture = ByteWriter().i32(1).i32(0).i32(2).str("A\r\nB").str("p.bmp");
  Write(HostName(7), DbFile(809, {picture}));
  bStripCR = 1;
  ASSERT_EQ(g_Database.Load(), 1);
  ASSERT_EQ(g_Database.m_Picture.size(), 1u);
  EXPECT_EQ(g_Database.m_Picture[0].m_strName, "A\nB");
}

TEST_F(DatabaseLoad, DefaultsAreTheTableOfEntries) {
  EXPECT_EQ(Sizes(), kDefaultSizes);
  EXPECT_EQ(g_Database.m_Anime[0].m_strName, "なし"_sj);
  EXPECT_EQ(g_Database.m_Anime[1].m_strName, "アクションA"_sj);
  EXPECT_TRUE(g_Database.m_CharaEffectWork.empty());
  EXPECT_TRUE(g_Database.m_ScrEffectWork.empty());
}

}  // namespace
