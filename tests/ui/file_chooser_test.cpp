// The file chooser: patterns, folders, names, and the open and save rules.
#include "ui/file_chooser.h"

#include "platform/host_files.h"
#include "tests/support/utf8.h"
#include "tests/ui/ui_fixture.h"
#include "ui/dialog.h"
#include "ui/file_dialog.h"
#include "ui/file_patterns.h"
#include "ui/save_name.h"
#include "ui/ui_text.h"

namespace {

using ui::MatchPattern;

struct PatternCase {
  const char* pattern;
  const char* name;
  bool match;
};

TEST(FilePatterns, MatchWithoutCase) {
  const PatternCase cases[] = {
      {"*.stg4_*", "stage.stg4_809", true},
      {"*.stg4_*", "STAGE.STG4_809", true},
      {"*.STG4_*", "stage.stg4_100", true},
      {"*.stg4_*", "stage.rpl4_809", false},
      {"*.rpl4_809", "Run.RPL4_809", true},
      {"*.rpl4_809", "run.rpl4_808", false},
      {"*.rpl4_*", "run.rpl4_", true},
      {"stg4_*", "stg4_1", true},
      {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},
      {"*", "", true},
      {"*.*", "noextension", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYc!", false},
      // Full-width letters fold; a double-byte character is one character.
      {"\x82\x60*", "\x82\x81z", true},  // Ａ* / ａz
      {"?.txt", "\x83\x5C.txt", true},   // ソ.txt
      {"\x83\x61", "\x83\x41", false},   // a trail byte is not a letter
  };
  for (const PatternCase& c : cases)
    EXPECT_EQ(MatchPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
  EXPECT_TRUE(ui::MatchAny({"*.stg4_*", "*.rpl4_*"}, "x.rpl4_809"));
  EXPECT_FALSE(ui::MatchAny({"*.stg4_*", "*.rpl4_*"}, "x.txt"));
  EXPECT_TRUE(ui::MatchAny({}, "anything"));
}

TEST(FilePatterns, FiltersAndTheirPatterns) {
  EXPECT_EQ(ui::SplitPatterns(" *.a ; *.b;;*.c "), (std::vector<std::string>{"*.a", "*.b", "*.c"}));
  // A description alone gives the patterns in its parentheses.
  std::vector<ui::FileFilter> f = ui::ParseFilters("StageFile ( *.stg4_*;*.rpl4_* )");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].patterns, (std::vector<std::string>{"*.stg4_*", "*.rpl4_*"}));
  // Pairs of description and pattern, ended by an empty string.
  const std::string pairs("Replay (*.x)\0*.rpl4_809\0All\0*.*\0\0", 33);
  f = ui::ParseFilters(pairs);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].description, "Replay (*.x)");
  EXPECT_EQ(f[0].patterns, std::vector<std::string>{"*.rpl4_809"});
  EXPECT_EQ(f[1].patterns, std::vector<std::string>{"*.*"});
  EXPECT_TRUE(ui::ParseFilters("").empty());
}

class Chooser : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    dir_.MakeDir("data");
    dir_.MakeDir("data/stg4");
    dir_.MakeDir("data/stg4/more");
    dir_.MakeDir("user_data");
    dir_.MakeDir("user_data/rpl4");
    for (const char* f : {"data/stg4/a.stg4_809", "data/stg4/B.RPL4_809", "data/stg4/c.txt",
                          "user_data/rpl4/old.rpl4_809"})
      dir_.WriteFile(f, "x");
    host::InvalidateCache();
  }

  std::vector<std::string> Names(const ui::ChooserModel& m) {
    std::vector<std::string> out;
    for (const ui::ChooserEntry& e : m.Entries()) out.push_back(e.name);
    return out;
  }

  int32_t Open(std::string& path, const std::string& folder = "data\\stg4\\") {
    return OpenFileDialog(0, path, 260, folder, "open", "StageFile ( *.stg4_*;*.rpl4_* )",
                          "stg4_*;rpl4_*", 0, nullptr);
  }

  int32_t Save(std::string& buffer) {
    std::string filter = "ReplayFile ( *.rpl4_809 )";
    filter += '\0';
    filter += "*.rpl4_809";
    filter += '\0';
    return SaveFileDialog(0, buffer, "user_data\\rpl4\\", "save", filter, "rpl4_809", 1);
  }
};

TEST_F(Chooser, ListsFoldersThenMatchingFiles) {
  ui::ChooserModel m("data\\stg4\\", {"*.stg4_*", "*.rpl4_*"}, false, "");
  EXPECT_EQ(m.FolderPath(), "data\\stg4");
  EXPECT_EQ(Names(m), (std::vector<std::string>{"..", "more", "B.RPL4_809", "a.stg4_809"}));
  ASSERT_TRUE(m.Open(m.Entries()[0]));
  EXPECT_EQ(m.FolderPath(), "data");
  ASSERT_TRUE(m.Open(m.Entries()[0]));
  // The game folder: nothing above it to go to.
  EXPECT_EQ(m.FolderPath(), "");
  EXPECT_EQ(Names(m), (std::vector<std::string>{"data", "user_data"}));
}

TEST_F(Chooser, NothingAboveTheGameFolder) {
  // A start above the game folder starts in it; names that lead out are
  // refused.
  ui::ChooserModel m("..\\..\\", {}, false, "");
  EXPECT_EQ(m.FolderPath(), "");
  std::string path;
  for (const char* typed :
       {"..", "..\\x.stg4_809", "data\\..\\..\\x", "\\etc\\passwd", "/etc/passwd", "C:\\x"})
    EXPECT_EQ(m.Resolve(typed, path), ui::ChooserModel::Outcome::kOutside) << typed;
  // Through the dialog: refused with a box, then cancelled.
  Script({"file:..\\..\\etc\\passwd", "ok"});
  EXPECT_EQ(Open(path, ""), 0);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_NE(msgbox::ShownBoxes()[0].text.find("etc"), std::string::npos);
  EXPECT_TRUE(path.empty());
}

TEST_F(Chooser, OpenNeedsAnExistingFile) {
  std::string path;
  Script({"file:none.stg4_809", "ok", "file:A.STG4_809"});
  EXPECT_EQ(Open(path), 1);
  EXPECT_EQ(path, "data\\stg4\\A.STG4_809");
  EXPECT_TRUE(host::IsFile(path));
  EXPECT_EQ(msgbox::ShownBoxes().size(), 1u);
  // A folder is entered, not chosen; a path from the folder shown works.
  Script({"file:more", "file:..\\a.stg4_809"});
  EXPECT_EQ(Open(path), 1);
  EXPECT_EQ(path, "data\\stg4\\a.stg4_809");
}

TEST_F(Chooser, SaveAddsTheExtensionAndAsksBeforeReplacing) {
  std::string buffer = "new";
  Script({"ok"});
  EXPECT_EQ(Save(buffer), 1);
  EXPECT_EQ(buffer, "user_data\\rpl4\\new.rpl4_809");
  // An existing file: No keeps the chooser open for another name.
  buffer = "old";
  Script({"ok", "no", "file:other"});
  EXPECT_EQ(Save(buffer), 1);
  EXPECT_EQ(buffer, "user_data\\rpl4\\other.rpl4_809");
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].type & 0xF, msgbox::MB_YESNO);
  // Yes replaces it.
  buffer = "old";
  Script({"ok", "yes"});
  EXPECT_EQ(Save(buffer), 1);
  EXPECT_EQ(buffer, "user_data\\rpl4\\old.rpl4_809");
  // Cancel leaves the buffer as it was.
  buffer = "kept";
  Script({"cancel"});
  EXPECT_EQ(Save(buffer), 0);
  EXPECT_EQ(buffer, "kept");
}

TEST_F(Chooser, ANameWithASecondByte5CRoundTrips) {
  // ソ is 83 5C: stored on disk in UTF-8, listed and chosen as its CP932
  // bytes, and the chosen path opens.
  dir_.WriteFile(Utf8(u8"user_data/rpl4/ソ.rpl4_809"), "x");
  dir_.MakeDir(Utf8(u8"user_data/rpl4/ソフォルダ"));
  dir_.WriteFile(Utf8(u8"user_data/rpl4/ソフォルダ/in.rpl4_809"), "y");
  host::InvalidateCache();
  const std::string so = "\x83\x5C";
  ui::ChooserModel m("user_data\\rpl4", {"*.rpl4_*"}, false, "");
  const std::vector<std::string> names = Names(m);
  EXPECT_NE(std::find(names.begin(), names.end(), so + ".rpl4_809"), names.end());
  std::string path;
  Script({Utf8(u8"file:ソ.rpl4_809")});
  EXPECT_EQ(
      OpenFileDialog(0, path, 260, "user_data\\rpl4", "open", "R ( *.rpl4_* )", "", 0, nullptr), 1);
  EXPECT_EQ(path, "user_data\\rpl4\\" + so + ".rpl4_809");
  std::FILE* f = host::OpenFile(path, "rb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // Into the folder whose name holds the byte, and back out of it.
  Script({Utf8(u8"file:ソフォルダ\\in.rpl4_809")});
  EXPECT_EQ(
      OpenFileDialog(0, path, 260, "user_data\\rpl4", "open", "R ( *.rpl4_* )", "", 0, nullptr), 1);
  EXPECT_EQ(path, "user_data\\rpl4\\" + so + "\x83\x74\x83\x48\x83\x8B\x83\x5F\\in.rpl4_809");
  EXPECT_TRUE(host::IsFile(path));
}

TEST(SaveName, OneFileNameWithTheExtension) {
  struct NameCase {
    std::string typed;  // CP932
    const char* name;   // null: refused
  };
  const NameCase cases[] = {
      {"run", "run.rpl4_809"},
      {"run.Rpl4_809", "run.Rpl4_809"},
      {"run.txt", "run.txt.rpl4_809"},
      {"run.", "run..rpl4_809"},
      {"\x83\x5C\x95\x5C", "\x83\x5C\x95\x5C.rpl4_809"},  // ソ表: second bytes 5C
      {"\x83\x7C", "\x83\x7C.rpl4_809"},                  // a second byte '|'
      {"\xD8\xCC", "\xD8\xCC.rpl4_809"},                  // half-width kana
      {"CONSOLE", "CONSOLE.rpl4_809"},
      {"COM10", "COM10.rpl4_809"},
      {"", nullptr},
      {"..", nullptr},
      {" . ", nullptr},
      {". .rpl4_809", nullptr},
      {"a\\b", nullptr},
      {"a/b", nullptr},
      {"D:", nullptr},
      {"a*b", nullptr},
      {"a?b", nullptr},
      {std::string("a\0b", 3), nullptr},
      {"a\tb", nullptr},
      {"a\x7F", nullptr},
      {"a\x83", nullptr},      // a lead byte without its second
      {"a\x83\x20", nullptr},  // nor with a space after it
      {"a\xFD", nullptr},
      {"aux", nullptr},
      {"Lpt0 .x", nullptr},
      {"conout$.rpl4_809", nullptr},
  };
  for (const NameCase& c : cases) {
    std::string name = "before";
    EXPECT_EQ(ui::MakeSaveFileName(c.typed, "rpl4_809", name), c.name != nullptr) << c.typed;
    EXPECT_EQ(name, c.name != nullptr ? c.name : "") << c.typed;
  }
}

TEST_F(Chooser, SavingKeepsToItsFolder) {
  // Only the folder's files: no way up, none into a folder.
  dir_.MakeDir("user_data/rpl4/sub");
  host::InvalidateCache();
  ui::ChooserModel m("user_data\\rpl4\\", {"*.rpl4_*"}, true, "rpl4_809");
  EXPECT_EQ(Names(m), std::vector<std::string>{"old.rpl4_809"});
  EXPECT_FALSE(m.Open(ui::ChooserEntry{ui::ChooserEntry::Kind::kUp, ".."}));
  EXPECT_FALSE(m.Open(ui::ChooserEntry{ui::ChooserEntry::Kind::kFolder, "sub"}));
  EXPECT_EQ(m.FolderPath(), "user_data\\rpl4");
  std::string path;
  // Wildcards are no patterns here: a name no file has.
  for (const char* typed :
       {"", "sub\\x", "..\\x", "\\x", "C:\\x", "..", "sub.rpl4_809\\", "a*b", "a?b", "*.txt"})
    EXPECT_EQ(m.Resolve(typed, path), ui::ChooserModel::Outcome::kBadName) << typed;
  EXPECT_EQ(m.Patterns(), std::vector<std::string>{"*.rpl4_*"});
  EXPECT_EQ(m.Resolve("sub", path), ui::ChooserModel::Outcome::kChosen);
  EXPECT_EQ(path, "user_data\\rpl4\\sub.rpl4_809");
  EXPECT_EQ(m.Resolve("OLD", path), ui::ChooserModel::Outcome::kAskOverwrite);
  // A missing folder is not traded for the one above it.
  ui::ChooserModel gone("user_data\\none", {"*.rpl4_*"}, true, "rpl4_809");
  EXPECT_EQ(gone.FolderPath(), "user_data\\none");
  EXPECT_EQ(gone.Resolve("x", path), ui::ChooserModel::Outcome::kNoFolder);
}

TEST_F(Chooser, PatternsTypedAsTheName) {
  ui::ChooserModel m("data\\stg4", {"*.stg4_*"}, false, "");
  std::string path;
  EXPECT_EQ(m.Resolve("*.TXT", path), ui::ChooserModel::Outcome::kNewPatterns);
  EXPECT_EQ(Names(m), (std::vector<std::string>{"..", "more", "c.txt"}));
  EXPECT_EQ(m.Resolve("nowhere\\x", path), ui::ChooserModel::Outcome::kNoFolder);
}

TEST_F(Chooser, WithNothingScriptedItIsCancelled) {
  std::string path = "x";
  testing::internal::CaptureStderr();
  EXPECT_EQ(Open(path), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(path.empty());
  EXPECT_NE(err.find("[dialog] open:"), std::string::npos) << err;
  EXPECT_NE(err.find("-> default"), std::string::npos) << err;
}

// The shell's file dialog: a hidden dialog that runs the chooser while it
// is made and ends with its result.
class HiddenFileDialog : public cDialog {
 public:
  explicit HiddenFileDialog(std::string& path) : path_(path) { Setup(104, nullptr, nullptr); }
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnCreate(wParam, lParam);
    std::string buffer;
    const int32_t chosen =
        OpenFileDialog(GetHandle(), buffer, 260, "data\\stg4\\", "open",
                       "StageFile ( *.stg4_*;*.rpl4_* )", "stg4_*;rpl4_*", 0, nullptr);
    path_ = buffer;
    End(chosen != 0 ? 1 : 0);
  }

 private:
  std::string& path_;
};

TEST_F(Chooser, InsideAHiddenDialog) {
  std::string path;
  HiddenFileDialog d(path);
  Script({"file:a.stg4_809"});
  EXPECT_EQ(d.DoModal(), 1);
  EXPECT_EQ(path, "data\\stg4\\a.stg4_809");
  Drive("end enter");
  EXPECT_EQ(d.DoModal(), 1);
  EXPECT_EQ(path, "data\\stg4\\a.stg4_809");
  Drive("escape");
  EXPECT_EQ(d.DoModal(), 0);
  EXPECT_EQ(path, "");
}

TEST_F(Chooser, DrivenByKeys) {
  std::string path;
  // "..", "more", "B.RPL4_809", "a.stg4_809": down to a file and Enter.
  Drive("down down down enter");
  EXPECT_EQ(Open(path), 1);
  EXPECT_EQ(path, "data\\stg4\\a.stg4_809");
  // Into "more" and out again with Backspace, then the letter b.
  Drive("down enter backspace b enter");
  EXPECT_EQ(Open(path), 1);
  EXPECT_EQ(path, "data\\stg4\\B.RPL4_809");
  // A typed name after Tab.
  Drive("tab text:a.stg4_809 enter");
  EXPECT_EQ(Open(path), 1);
  EXPECT_EQ(path, "data\\stg4\\a.stg4_809");
  // A double click on the third row; the chooser is centred in the frame.
  const int32_t rowH = ui::LineHeight() + 2;
  const int32_t x = (640 - 446) / 2 + 3 + 10 + 40;
  const int32_t y = (480 - 342) / 2 + 23 + 34 + 2 + 2 * rowH + rowH / 2;
  Drive("dblclick:" + std::to_string(x) + "," + std::to_string(y));
  EXPECT_EQ(Open(path), 1);
  EXPECT_EQ(path, "data\\stg4\\B.RPL4_809");
  Drive("escape");
  EXPECT_EQ(Open(path), 0);
}

TEST_F(Chooser, TheOverwriteBoxOverTheChooser) {
  // The box runs its own loop over the chooser's; No goes back to the
  // chooser, whose name is then typed over.
  std::string buffer = "old";
  Drive("enter n text:other enter");
  EXPECT_EQ(Save(buffer), 1);
  EXPECT_EQ(buffer, "user_data\\rpl4\\other.rpl4_809");
  buffer = "old";
  Drive("enter y");
  EXPECT_EQ(Save(buffer), 1);
  EXPECT_EQ(buffer, "user_data\\rpl4\\old.rpl4_809");
}

}  // namespace
