// The names typed into the replay save dialog (F1/F2): where each puts the
// replay, and the names refused with a box, after which the dialog takes
// another.  Whatever is typed, no file outside the replay folder changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/replay_input.h"
#include "core/winmsg.h"
#include "platform/host_files.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "project/replay_file.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/requests.h"
#include "shell/main_window.h"
#include "tests/play/scene_fixture.h"
#include "tests/support/utf8.h"

namespace {

namespace fs = std::filesystem;

class ReplaySaveNames : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    DestroyWindowHandle(g_hMainWindow);
    g_hMainWindow = g_MainWnd.Create();
    ASSERT_NE(g_hMainWindow, 0u);
    for (const char* folder :
         {"data", "data/stg4", "user_data", "user_data/rpl4", "user_data/story",
          "user_data/challenge", "user_data/rpl4/dir.rpl4_809"})
      dir_.MakeDir(folder);
    for (const char* file :
         {"user_data/Option.dat", "user_data/story/Story01.dat", "user_data/challenge/c01.rkg",
          "System.ini", "data/stg4/demo-1.stg4_809", "user_data/rpl4/old.rpl4_809"})
      dir_.WriteFile(file, std::string("kept: ") + file);
    // A link in the replay folder to a file of the game beside it.
    fs::create_symlink("../Option.dat", dir_ / "user_data/rpl4/link.rpl4_809");
    host::InvalidateCache();
    MakeStage({"....", ".H..", "####"});
    g_SystemData.bReplaySave = 1;
    g_SaveData.strStagePath = "data\\stg4\\Stage1.";
    g_ReplayStream.Clear();
    g_ReplayStream.RecordFrame({3, 0});
  }
  void TearDown() override {
    msgbox::SetScriptedItems({});
    g_MainWnd.DestroyFrameWindow();
    g_hMainWindow = CreateWindowHandle(nullptr);
    SceneFixture::TearDown();
  }

  // Every file and link of the game folder (host paths relative to it, as
  // UTF-8) with its bytes or where it points; the logs left out.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> out;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir_.path())) {
      const std::string name = fs::relative(e.path(), dir_.path()).generic_string();
      if (name == "Report_Game.txt" || name == "EC_Game.txt") continue;
      if (e.is_symlink())
        out[name] = "link to " + fs::read_symlink(e.path()).generic_string();
      else if (e.is_regular_file())
        out[name] = dir_.ReadFile(name);
    }
    return out;
  }

  // The names whose entry differs between two listings.
  static std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                          const std::map<std::string, std::string>& after) {
    std::vector<std::string> out;
    for (const auto& [name, bytes] : after) {
      const auto it = before.find(name);
      if (it == before.end() || it->second != bytes) out.push_back(name);
    }
    for (const auto& [name, bytes] : before)
      if (after.find(name) == after.end()) out.push_back(name);
    return out;
  }
};

struct SaveNameCase {
  std::string typed;     // UTF-8
  const char8_t* lands;  // where the replay is (under user_data/rpl4/), or null: refused
};

TEST_F(ReplaySaveNames, LandInTheReplayFolderOrAreRefusedWithABox) {
  const std::string tooLong(250, 'a');
  const SaveNameCase cases[] = {
      // Names of the replay folder, the replay extension kept or added.
      {"mine", u8"mine.rpl4_809"},
      {"kept.rpl4_809", u8"kept.rpl4_809"},
      {"LOUD.RPL4_809", u8"LOUD.RPL4_809"},
      {"Option.dat", u8"Option.dat.rpl4_809"},
      {"run.rpl4_808", u8"run.rpl4_808.rpl4_809"},
      {"a..b", u8"a..b.rpl4_809"},
      {"old", u8"old.rpl4_809"},  // replaced once the player said yes
      {Utf8(u8"リプレイ"), u8"リプレイ.rpl4_809"},
      {Utf8(u8"ソ表"), u8"ソ表.rpl4_809"},  // second bytes 5C
      {Utf8(u8"ＡＢ＼Ｃ"), u8"ＡＢ＼Ｃ.rpl4_809"},
      {Utf8(u8"ﾘﾌﾟﾚｲ 2"), u8"ﾘﾌﾟﾚｲ 2.rpl4_809"},
      // Other places of the game, and names no file of the folder has.
      {"..\\Option.dat", nullptr},
      {"..\\story\\Story01.dat", nullptr},
      {"..\\challenge\\c01.rkg", nullptr},
      {"..\\..\\System.ini", nullptr},
      {"..\\..\\data\\stg4\\demo-1.stg4_809", nullptr},
      {"../Option.dat", nullptr},
      {"dir.rpl4_809\\in", nullptr},
      {"\\System.ini", nullptr},
      {"C:\\x", nullptr},
      {"C:x", nullptr},
      {"a:b", nullptr},
      {"..", nullptr},
      {".", nullptr},
      {"   ", nullptr},
      {".rpl4_809", nullptr},
      {"CON", nullptr},
      {"nul.rpl4_809", nullptr},
      {"Com1.txt", nullptr},
      {"a<b", nullptr},
      {"a|b", nullptr},
      {"a\"b", nullptr},
      {"a*b", nullptr},
      {"a?b", nullptr},
      {"*.rpl4_809", nullptr},
      {"link", nullptr},  // leads to user_data\Option.dat
      {"dir", nullptr},   // a folder
      {tooLong, nullptr},
  };
  for (const SaveNameCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::map<std::string, std::string> before = Files();
    msgbox::ClearShownBoxes();
    WindowContext().queue.clear();
    // A refused name's box takes the "yes"; the dialog then takes "again".
    msgbox::SetScriptedItems({"file:" + c.typed, "yes", "file:again"});
    testing::internal::CaptureStderr();
    EXPECT_EQ(RequestReplaySave(0), 1);
    testing::internal::GetCapturedStderr();
    const std::string lands = "user_data/rpl4/" + (c.lands ? Utf8(c.lands) : "again.rpl4_809");
    EXPECT_EQ(Changed(before, Files()), std::vector<std::string>{lands});
    // The replay is there to watch.
    std::string path = text::Utf8ToCp932(lands);
    for (char& ch : path)
      if (ch == '/') ch = '\\';
    cReplayInput saved;
    cEdStage stage, keep;
    cSaveData save;
    EXPECT_EQ(LoadReplayFile(saved, path, stage, keep, save), 1);
    EXPECT_EQ(saved.vDirValues, std::vector<int16_t>{3});
    const std::vector<msgbox::ShownBox>& boxes = msgbox::ShownBoxes();
    if (c.lands == nullptr) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].text.find(Utf8(u8"このファイル名では保存できません。")), std::string::npos)
          << boxes[0].text;
      EXPECT_EQ(boxes[0].text.rfind(c.typed, 0), 0u) << boxes[0].text;
      EXPECT_EQ(boxes[0].type, msgbox::MB_OK | msgbox::MB_ICONWARNING);
      EXPECT_EQ(boxes[0].caption, Utf8(u8"リプレイファイルの保存"));
      host::DeleteFile(path);
    } else {
      // Only the overwrite question, for the file that was there.
      EXPECT_EQ(boxes.size(), c.typed == "old" ? 1u : 0u);
    }
    for (const MSG& m : WindowContext().queue) EXPECT_NE(m.message, WM_CLOSE);
  }
}

}  // namespace
