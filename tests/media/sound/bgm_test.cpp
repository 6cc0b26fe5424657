// The music player: its track table, and which side plays a track, with an
// Ogg library of recording players and real MIDI files.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "media/sound/bgm.h"
#include "platform/cp932_literal.h"
#include "platform/text_codec.h"
#include "tests/media/sound/midi_fixture.h"

namespace {

// Ogg players that record every call and load only the files listed.
struct VoxRecord {
  std::vector<std::string> calls;
  std::set<std::string> loadable;
  int32_t made = 0;
  bool failToMake = false;
};
VoxRecord g_vox;

class RecordingVox : public IVoxPlayer {
 public:
  explicit RecordingVox(int32_t id) : id_(std::to_string(id) + " ") {}
  bool Load(const std::string& path) override {
    g_vox.calls.push_back(id_ + "load " + path);
    return g_vox.loadable.count(path) != 0;
  }
  void Play() override { g_vox.calls.push_back(id_ + "play"); }
  void Stop() override { g_vox.calls.push_back(id_ + "stop"); }
  void Reset() override { g_vox.calls.push_back(id_ + "reset"); }
  void SetLoop(int32_t count) override { g_vox.calls.push_back(id_ + "loop " + std::to_string(count)); }
  void Destroy() override {
    g_vox.calls.push_back(id_ + "destroy");
    delete this;
  }

 private:
  std::string id_;
};

IVoxPlayer* CreateRecordingVox() {
  if (g_vox.failToMake) return nullptr;
  return new RecordingVox(g_vox.made++);
}

class BgmPlayer : public MidiFixture {
 protected:
  void SetUp() override {
    MidiFixture::SetUp();
    g_vox = VoxRecord{};
    SetVoxLibraryForTest(CreateRecordingVox);
    Write("bgm/Title.mid", Smf0(Ev(0, {0x90, 60, 1}) + EndOfTrack(960)));
    Write("bgm/Stage.MID", Smf0(Ev(0, {0x90, 62, 1}) + EndOfTrack(960)));
    Write("bgm/Song.wav", "RIFF");
  }
  void Init() {
    ASSERT_EQ(g_BgmPlayer.Init(1, &g_BgmOggPaths, &g_BgmMidiPaths, kDefaultBgmTracks), 1);
    g_vox.calls.clear();
  }
  cMidiStream* Midi() const { return g_BgmPlayer.m_MidiPlayers.Player(0); }
  std::vector<std::string> Calls() {
    std::vector<std::string> c = std::move(g_vox.calls);
    g_vox.calls.clear();
    return c;
  }
};

TEST_F(BgmPlayer, SetTrackSortsPathsByTheirExtension) {
  Init();
  const struct {
    std::string path;
    int32_t result;
    std::string ogg, midi;
    int32_t kind;
  } table[] = {
      {"bgm\\a.ogg", 1, "bgm\\a.ogg", "bgm\\Stage.mid", BGMKIND_OGG},
      {"bgm\\a.OGG", 1, "bgm\\a.OGG", "bgm\\Stage.mid", BGMKIND_OGG},
      {"bgm\\b.mid", 1, "bgm\\Stage.ogg", "bgm\\b.mid", BGMKIND_MIDI},
      {"bgm\\b.MID", 1, "bgm\\Stage.ogg", "bgm\\b.mid", BGMKIND_MIDI},
      {"bgm\\b.Mid", 1, "bgm\\Stage.ogg", "bgm\\b.mid", BGMKIND_MIDI},
      {"bgm\\c.wav", 0, "bgm\\c.wav", "bgm\\c.wav", BGMKIND_UNKNOWN},
      {"bgm.d\\noext", 0, "", "", BGMKIND_UNKNOWN},
      {"", 0, "", "", BGMKIND_UNKNOWN},
  };
  for (const auto& row : table) {
    ResetDefaultBgmTables();
    EXPECT_EQ(g_BgmPlayer.SetTrack(4, row.path), row.result) << row.path;
    EXPECT_EQ(g_BgmOggPaths[4], row.ogg) << row.path;
    EXPECT_EQ(g_BgmMidiPaths[4], row.midi) << row.path;
    EXPECT_EQ(g_BgmPlayer.m_vTrackKind[4], row.kind) << row.path;
  }
  EXPECT_EQ(g_BgmOggPaths[3], "bgm\\Option.ogg");
  // A path longer than a table row is cut to it.
  EXPECT_EQ(g_BgmPlayer.SetTrack(0, std::string(300, 'x') + ".ogg"), 1);
  EXPECT_EQ(g_BgmOggPaths[0].size(), 259u);
}

TEST_F(BgmPlayer, AnUnknownTrackIsTriedAsOggFirst) {
  Init();
  g_vox.loadable = {"bgm\\Title.ogg"};
  EXPECT_EQ(g_BgmPlayer.Play(0, 0, 1, 0, 1), 1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"0 reset", "0 load bgm\\Title.ogg",
                                               "0 loop 2147483647", "0 play"}));
  EXPECT_EQ(g_BgmPlayer.m_vChannelPlays[0], BGMPLAY_OGG);
  EXPECT_EQ(g_BgmPlayer.m_nCurrentTrack, 0);
  EXPECT_EQ(Midi(), nullptr);

  g_vox.loadable.clear();  // as MIDI when the Ogg file will not load
  EXPECT_EQ(g_BgmPlayer.Play(0, 0, 0, 0, 1), 1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"0 stop", "0 reset", "0 load bgm\\Title.ogg"}));
  EXPECT_EQ(g_BgmPlayer.m_vChannelPlays[0], BGMPLAY_MIDI);
  ASSERT_NE(Midi(), nullptr);
  EXPECT_EQ(Midi()->State(), MIDISTATE_PLAYING);
  EXPECT_EQ(Midi()->Name(), "bgm\\Title.mid");
}

TEST_F(BgmPlayer, AnOggTrackStopsAndRewindsTheMidiThatSounds) {
  Init();
  g_BgmPlayer.SetTrack(4, "bgm\\Stage.MID");
  ASSERT_EQ(g_BgmPlayer.Play(0, 4, 1, 0, 1), 1);  // the file on disk is Stage.MID
  ASSERT_NE(Midi(), nullptr);
  EXPECT_EQ(Midi()->Name(), "bgm\\Stage.mid");
  StartClock();
  Mix(100);
  ASSERT_EQ(sent_.size(), 1u);

  g_vox.loadable = {"bgm\\x.ogg"};
  g_BgmPlayer.SetTrack(1, "bgm\\x.ogg");
  Calls();
  EXPECT_EQ(g_BgmPlayer.Play(0, 1, 0, 0, 1), 1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"0 reset", "0 load bgm\\x.ogg", "0 loop 0", "0 play"}));
  EXPECT_EQ(Midi()->State(), MIDISTATE_STOPPED);
  EXPECT_EQ(g_BgmPlayer.m_vChannelPlays[0], BGMPLAY_OGG);
  Mix(30000);
  EXPECT_EQ(sent_.size(), 1u);

  // Stop mode 1 pauses instead.
  g_BgmPlayer.Play(0, 4, 1, 0, 1);
  g_BgmPlayer.Play(0, 1, 0, 1, 1);
  EXPECT_EQ(Midi()->State(), MIDISTATE_PAUSED);
}

TEST_F(BgmPlayer, ATrackNeitherSideCanPlayStopsTheMusic) {
  Init();
  g_vox.loadable = {"bgm\\Title.ogg"};
  ASSERT_EQ(g_BgmPlayer.Play(0, 0, 1, 0, 1), 1);
  g_BgmPlayer.SetTrack(2, "bgm\\Song.wav");
  Calls();
  EXPECT_EQ(g_BgmPlayer.Play(0, 2, 1, 0, 1), 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"0 stop", "0 reset", "0 load bgm\\Song.wav"}));
  EXPECT_EQ(g_BgmPlayer.m_nCurrentTrack, -1);
  EXPECT_EQ(g_BgmPlayer.m_vChannelPlays[0], BGMPLAY_NONE);
  EXPECT_EQ(Midi(), nullptr);  // the extension is not "mid": no MIDI player is made

  // An Ogg track that does not load is not tried as MIDI.
  g_BgmPlayer.SetTrack(2, "bgm\\Title.ogg");
  g_BgmMidiPaths[2] = "bgm\\Title.mid";
  g_vox.loadable.clear();
  EXPECT_EQ(g_BgmPlayer.Play(0, 2, 1, 0, 1), 0);
  EXPECT_EQ(Midi(), nullptr);
  // A MIDI track whose file is missing fails; the player stays in its slot.
  g_BgmPlayer.SetTrack(3, "bgm\\none.mid");
  Calls();
  EXPECT_EQ(g_BgmPlayer.Play(0, 3, 1, 0, 1), 0);
  EXPECT_TRUE(Calls().empty());
  ASSERT_NE(Midi(), nullptr);
  EXPECT_FALSE(Midi()->HasImage());
}

TEST_F(BgmPlayer, TheCurrentTrackPlaysAgainOnlyWhenForced) {
  Init();
  g_vox.loadable = {"bgm\\Title.ogg"};
  ASSERT_EQ(g_BgmPlayer.Play(0, 0, 1, 0, 1), 1);
  Calls();
  EXPECT_EQ(g_BgmPlayer.Play(0, 0, 1, 0, 0), 1);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(g_BgmPlayer.Play(0, 0, 1, 0, 1), 1);
  EXPECT_EQ(Calls().size(), 5u);  // stop, reset, load, loop, play
  g_BgmPlayer.Stop();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"0 stop"}));
}

TEST_F(BgmPlayer, WithoutTheOggLibraryMusicIsOffAndEveryCallSucceeds) {
  SetVoxLibraryForTest(nullptr);
  EXPECT_EQ(g_BgmPlayer.Init(1, &g_BgmOggPaths, &g_BgmMidiPaths, kDefaultBgmTracks), 0);
  EXPECT_EQ(g_BgmPlayer.m_bReady, 0);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, text::Cp932ToUtf8("oggの初期化に失敗！"_sj));
  EXPECT_EQ(msgbox::ShownBoxes()[0].caption, text::Cp932ToUtf8("エラー"_sj));
  EXPECT_EQ(Count(DebugLog(), "m_Vox.Init失敗！"_sj), 1);
  EXPECT_EQ(SoundOutputHolders(), 0);
  EXPECT_EQ(g_BgmPlayer.SetTrack(0, "bgm\\x.ogg"), 1);
  EXPECT_EQ(g_BgmOggPaths[0], "bgm\\Title.ogg");
  EXPECT_EQ(g_BgmPlayer.Play(0, 0, 1, 0, 1), 1);
  g_BgmPlayer.Stop();
  EXPECT_EQ(Midi(), nullptr);
}

TEST_F(BgmPlayer, InitMakesAPlayerPerChannelAndReleaseDestroysThem) {
  ASSERT_EQ(g_BgmPlayer.Init(3, &g_BgmOggPaths, &g_BgmMidiPaths, 9), 1);
  EXPECT_EQ(g_vox.made, 3);
  EXPECT_EQ(g_BgmPlayer.m_vTrackKind.size(), 5u);  // no more tracks than the tables hold
  EXPECT_EQ(g_BgmPlayer.m_vChannelPlays, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(g_BgmPlayer.m_MidiPlayers.Size(), 3);
  EXPECT_EQ(SoundOutputHolders(), 1);
  Calls();
  g_BgmPlayer.Release();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"0 destroy", "1 destroy", "2 destroy"}));
  EXPECT_EQ(g_BgmPlayer.m_bReady, 0);
  EXPECT_EQ(SoundOutputHolders(), 0);
  EXPECT_EQ(g_BgmPlayer.Play(0, 0, 1, 0, 1), 1);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(BgmPlayer, APlayerThatCannotBeMadeEndsTheProgramAsOutOfMemory) {
  g_vox.failToMake = true;
  g_BgmPlayer.Init(1, &g_BgmOggPaths, &g_BgmMidiPaths, kDefaultBgmTracks);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, text::Cp932ToUtf8("メモリが不足しています！"_sj));
  ASSERT_FALSE(WindowContext().queue.empty());
  EXPECT_EQ(WindowContext().queue.back().message, WM_CLOSE);
}

}  // namespace
