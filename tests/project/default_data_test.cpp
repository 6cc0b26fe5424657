#include "project/default_data.h"

#include <unistd.h>

#include <string>

#include "core/msgbox.h"
#include "platform/cp932_literal.h"
#include "project/tree_copy.h"
#include "tests/project/project_fixture.h"
#include "tests/support/utf8.h"

namespace {

class DefaultData : public ProjectFixture {
 protected:
  ~DefaultData() override { SetCopyTreeFailAfterFiles(-1); }

  // A small project in default\: binary bytes, a file larger than one copy
  // chunk, Japanese names (ソ ends in a 0x5C byte) and an empty folder.
  void MakeDefault() {
    std::string big(200000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + (i >> 9));
    files_ = {
        {"default/System.dat", std::string("\x00\xFF\r\n\x5C", 5)},
        {"default/database/Anime.dat", big},
        {Utf8(u8"default/表示/ソース.txt"), Utf8(u8"中身")},
    };
    for (const auto& f : files_) {
      const size_t slash = f.first.rfind('/');
      dir_.MakeDir(f.first.substr(0, slash));
      dir_.WriteFile(f.first, f.second);
    }
    dir_.MakeDir(Utf8(u8"default/空"));
  }

  // Every default\ file is in data\ with the same bytes.
  void ExpectCopied() const {
    for (const auto& f : files_) {
      const std::string copy = "data" + f.first.substr(7);
      EXPECT_EQ(dir_.ReadFile(copy), f.second) << copy;
      EXPECT_EQ(dir_.ReadFile(f.first), f.second) << f.first;
    }
    EXPECT_TRUE(host::IsDirectory("data\\空"_sj));
  }

  void ExpectNoDataFolder() const {
    EXPECT_FALSE(host::Exists("data"));
    EXPECT_FALSE(host::Exists(kDefaultDataTempFolder));
  }

  std::vector<std::pair<std::string, std::string>> files_;
};

TEST_F(DefaultData, AnExistingDataFolderIsEnoughEvenEmpty) {
  MakeDefault();
  dir_.MakeDir("data");
  EXPECT_EQ(CreateDefaultData(1), 1);
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
  EXPECT_TRUE(Names("data").empty());
}

TEST_F(DefaultData, NoDefaultFolderFailsWithoutAsking) {
  EXPECT_EQ(CreateDefaultData(1), 0);
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
  ExpectNoDataFolder();
}

TEST_F(DefaultData, AnsweringNoCreatesNothing) {
  MakeDefault();
  msgbox::SetScriptedAnswers({IDNO});
  EXPECT_EQ(CreateDefaultData(1), 0);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  const msgbox::ShownBox& box = msgbox::ShownBoxes()[0];
  EXPECT_EQ(box.caption, Utf8(u8"デフォルトデータ作成の確認"));
  EXPECT_EQ(box.text, Utf8(u8"データが存在しません！デフォルトデータを作成しますか？\n"));
  EXPECT_EQ(box.type, MB_YESNO);
  ExpectNoDataFolder();
}

TEST_F(DefaultData, AnsweringYesCopiesTheWholeTree) {
  MakeDefault();
  msgbox::SetScriptedAnswers({IDYES});
  EXPECT_EQ(CreateDefaultData(1), 1);
  EXPECT_EQ(msgbox::ShownBoxes().size(), 1u);
  ExpectCopied();
  EXPECT_FALSE(host::Exists(kDefaultDataTempFolder));
}

TEST_F(DefaultData, ALeftoverTemporaryFolderIsRemovedFirst) {
  MakeDefault();
  dir_.MakeDir(std::string(kDefaultDataTempFolder) + "/old");
  dir_.WriteFile(std::string(kDefaultDataTempFolder) + "/old/stale.dat", "stale");
  EXPECT_EQ(CreateDefaultData(1), 1);
  ExpectCopied();
  EXPECT_FALSE(host::Exists("data\\old"));
  EXPECT_FALSE(host::Exists(kDefaultDataTempFolder));
}

TEST_F(DefaultData, RemovingALeftoverFolderLeavesWhatItsLinksPointAt) {
  MakeDefault();
  dir_.MakeDir("outside");
  dir_.WriteFile("outside/precious.txt", "keep");
  dir_.MakeDir(kDefaultDataTempFolder);
  ASSERT_EQ(symlink((dir_.path() + "/outside").c_str(),
                    (dir_.path() + "/" + kDefaultDataTempFolder + "/link").c_str()),
            0);
  EXPECT_EQ(CreateDefaultData(1), 1);
  EXPECT_EQ(dir_.ReadFile("outside/precious.txt"), "keep");
  EXPECT_FALSE(host::Exists(kDefaultDataTempFolder));
}

TEST_F(DefaultData, ACopyCutShortLeavesNoDataFolder) {
  for (int32_t filesBeforeFailure : {0, 1, 2}) {
    MakeDefault();
    SetCopyTreeFailAfterFiles(filesBeforeFailure);
    EXPECT_EQ(CreateDefaultData(1), 0) << filesBeforeFailure;
    ExpectNoDataFolder();
    // The next start asks again and can succeed.
    SetCopyTreeFailAfterFiles(-1);
    EXPECT_EQ(CreateDefaultData(1), 1);
    ExpectCopied();
    ASSERT_TRUE(RemoveTree("data"));
  }
}

TEST_F(DefaultData, AFileNamedDataIsNeitherReplacedNorRemoved) {
  MakeDefault();
  dir_.WriteFile("data", "mine");
  EXPECT_EQ(CreateDefaultData(1), 0);
  EXPECT_EQ(dir_.ReadFile("data"), "mine");
  EXPECT_FALSE(host::Exists(kDefaultDataTempFolder));
}

}  // namespace
