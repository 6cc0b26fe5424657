// The stage and replay file dialogs: each mode's folder, title and filter,
// the save mode's proposed name, and the bound path.
#include "shell/dialogs/file_dialog.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "project/system_ini.h"
#include "tests/support/utf8.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_group.h"
#include "ui/file_patterns.h"

namespace {

class FileDialogTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    for (const char* folder : {"data", "data\\stg4", "user_data", "user_data\\rpl4"})
      host::CreateDirectory(folder);
    for (const char* name : {"data\\stg4\\a.stg4_809", "data\\stg4\\b.rpl4_809",
                             "data\\stg4\\c.txt", "user_data\\rpl4\\r.rpl4_809",
                             "user_data\\rpl4\\s.stg4_809"})
      if (std::FILE* f = host::OpenFile(name, "wb")) std::fclose(f);
  }
  void TearDown() override {
    g_SystemIni.English = 0;
    UiFixture::TearDown();
  }

  // Runs the dialog of `mode` with one scripted answer; its result, the
  // bound path afterwards and the test-mode lines.
  int32_t Run(int32_t mode, const std::string& answer, std::string& path, std::string& err) {
    Script({answer});
    testing::internal::CaptureStderr();
    cFileDialog dialog(nullptr, g_WindowList, &path, mode);
    const int32_t result = dialog.DoModal();
    err = testing::internal::GetCapturedStderr();
    return result;
  }
};

TEST_F(FileDialogTest, EachModeHasItsFolderTitleAndFilter) {
  struct ModeCase {
    int32_t mode;
    bool save;
    const char* folder;
    const char* japanese;
    const char* english;
    std::vector<std::string> patterns;
    const char* pattern;
    const char* extension;
  };
  const ModeCase cases[] = {
      {0, false, "data\\stg4\\", "ステージファイルの読み込み"_sj, "load stage file",
       {"*.stg4_*", "*.rpl4_*"}, "stg4_*;rpl4_*", ""},
      {1, false, "user_data\\rpl4", "リプレイファイルの読み込み"_sj, "load replay file",
       {"*.rpl4_*"}, "rpl4_*", ""},
      {2, true, "user_data\\rpl4\\", "リプレイファイルの保存"_sj, "save replay file",
       {"*.rpl4_809"}, "", "rpl4_809"},
  };
  for (const ModeCase& c : cases) {
    for (int32_t english : {0, 1}) {
      SCOPED_TRACE(c.mode * 10 + english);
      g_SystemIni.English = english;
      FileDialogMode m;
      ASSERT_TRUE(GetFileDialogMode(c.mode, m));
      EXPECT_EQ(m.save, c.save);
      EXPECT_EQ(m.folder, c.folder);
      EXPECT_EQ(m.title, english != 0 ? c.english : c.japanese);
      const std::vector<ui::FileFilter> filters = ui::ParseFilters(m.filter);
      ASSERT_EQ(filters.size(), 1u);
      EXPECT_EQ(filters[0].description,
                c.save ? "ReplayFile ( *.rpl4_809 )"
                       : c.mode == 0 ? "StageFile ( *.stg4_*;*.rpl4_* )" : "ReplayFile ( *.rpl4_* )");
      EXPECT_EQ(filters[0].patterns, c.patterns);
      EXPECT_EQ(m.pattern, c.pattern);
      EXPECT_EQ(m.defaultExtension, c.extension);
    }
  }
  FileDialogMode none;
  EXPECT_FALSE(GetFileDialogMode(3, none));
  EXPECT_FALSE(GetFileDialogMode(-1, none));
}

TEST_F(FileDialogTest, OpensInItsFolderWithItsFilesListed) {
  struct OpenCase {
    int32_t mode;
    bool english;
    const char* answer;
    int32_t result;
    const char* path;
    const char8_t* line;  // the chooser's test-mode line
  };
  const OpenCase cases[] = {
      // Stage files and replays both show in the stage folder.
      {0, false, "file:b.rpl4_809", 1, "data\\stg4\\b.rpl4_809",
       u8"[dialog] ステージファイルの読み込み: 場所: | data\\stg4 | list of 3"},
      {0, true, "file:a.stg4_809", 1, "data\\stg4\\a.stg4_809",
       u8"[dialog] load stage file: 場所: | data\\stg4 | list of 3"},
      {1, false, "file:r.rpl4_809", 1, "user_data\\rpl4\\r.rpl4_809",
       u8"[dialog] リプレイファイルの読み込み: 場所: | user_data\\rpl4 | list of 2"},
      {1, true, "cancel", 0, "", u8"[dialog] load replay file: 場所: | user_data\\rpl4 | list of 2"},
      {3, false, "file:a.stg4_809", 0, "", nullptr},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.answer);
    g_SystemIni.English = c.english ? 1 : 0;
    std::string path = "before", err;
    EXPECT_EQ(Run(c.mode, c.answer, path, err), c.result);
    EXPECT_EQ(path, c.path);
    if (c.line != nullptr) {
      EXPECT_NE(err.find(Utf8(c.line)), std::string::npos) << err;
    }
  }
}

TEST_F(FileDialogTest, SaveOffersTheProposedNameWithTheReplayExtension) {
  std::string path = "/somewhere/user_data/rpl4/Stage1__2013__03_01__09_05.rpl4_809", err;
  EXPECT_EQ(Run(kFileDialogReplaySave, "ok", path, err), 1);
  EXPECT_EQ(path, "user_data\\rpl4\\Stage1__2013__03_01__09_05.rpl4_809");
  // The replays of the folder only: no way up out of it.
  EXPECT_NE(err.find(Utf8(u8"[dialog] リプレイファイルの保存: 場所: | user_data\\rpl4 | list of 1")),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("\"Stage1__2013__03_01__09_05.rpl4_809\""), std::string::npos) << err;
  // A typed name without extension takes the replay's.
  path = "proposal";
  EXPECT_EQ(Run(kFileDialogReplaySave, "file:mine", path, err), 1);
  EXPECT_EQ(path, "user_data\\rpl4\\mine.rpl4_809");
  path = "proposal";
  EXPECT_EQ(Run(kFileDialogReplaySave, "cancel", path, err), 0);
}

// With the user's files kept elsewhere (--user-data), the replay dialogs
// show the folder the files are in; a folder too long for its line shows
// its end.  The stage dialog still shows the game's folder.
TEST_F(FileDialogTest, ShowTheFolderTheReplaysAreIn) {
  testing_support::TempDir user;
  const std::string deep = user / (std::string(60, 'd') + "/" + std::string(60, 'e'));
  struct ShownCase {
    std::string mapped;  // host folder of user_data ("": none)
    int32_t mode;
    std::string shown;  // UTF-8: the whole line, or how it begins
    std::string end;    // and how it ends
  };
  const std::string rpl4 = user.path() + "/rpl4";
  const ShownCase cases[] = {
      {user.path(), kFileDialogReplay, rpl4, rpl4},
      {user.path(), kFileDialogReplaySave, rpl4, rpl4},
      {user.path(), kFileDialogStage, "data\\stg4", "data\\stg4"},
      {deep, kFileDialogReplaySave, Utf8(u8"…eeee"), "eeee/rpl4"},
      {"", kFileDialogReplaySave, "user_data\\rpl4", "user_data\\rpl4"},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.shown);
    if (!c.mapped.empty()) {
      std::filesystem::create_directories(c.mapped + "/rpl4");
      ASSERT_TRUE(host::MapTopFolder("user_data", c.mapped));
    }
    std::string path, err;
    EXPECT_EQ(Run(c.mode, "cancel", path, err), 0);
    host::ForgetMappedFolders();
    EXPECT_NE(err.find(Utf8(u8"場所: | ") + c.shown), std::string::npos) << err;
    EXPECT_NE(err.find(c.end + " | list of "), std::string::npos) << err;
  }
}

}  // namespace
