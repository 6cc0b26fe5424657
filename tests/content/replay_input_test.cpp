#include "content/replay_input.h"

#include <utility>
#include <vector>

#include "tests/content/content_fixture.h"

namespace {

using ReplayInput = ContentFixture;

void Record(cReplayInput& s, const std::vector<std::pair<int16_t, int16_t>>& frames) {
  for (const auto& [dir, button] : frames) {
    const int16_t words[2] = {dir, button};
    s.RecordFrame(words);
  }
}

std::vector<std::pair<int16_t, int16_t>> PlayAll(cReplayInput& s, size_t limit = 1000) {
  std::vector<std::pair<int16_t, int16_t>> out;
  int16_t words[2] = {0, 0};
  while (out.size() < limit && s.PlayFrame(words) == 0) out.emplace_back(words[0], words[1]);
  return out;
}

// A stream as stored after the version word: the seed, then the lists.
ByteWriter StreamBytes(int32_t seed, const std::vector<int16_t>& dirs,
                       const std::vector<int16_t>& buttons, const std::vector<int32_t>& dirRuns,
                       const std::vector<int32_t>& buttonRuns) {
  ByteWriter w;
  w.i32(1).i32(seed).i32(0);
  w.i32(static_cast<int32_t>(dirs.size()));
  for (int16_t v : dirs) w.i16(v);
  w.i32(static_cast<int32_t>(buttons.size()));
  for (int16_t v : buttons) w.i16(v);
  w.i32(static_cast<int32_t>(dirRuns.size()));
  for (int32_t v : dirRuns) w.i32(v);
  w.i32(static_cast<int32_t>(buttonRuns.size()));
  for (int32_t v : buttonRuns) w.i32(v);
  return w;
}

TEST_F(ReplayInput, RegistersTheSeedAlone) {
  cReplayInput s;
  EXPECT_EQ(Descriptors(s, 809), (std::pair<size_t, size_t>{1, 0}));
  EXPECT_EQ(Descriptors(s, 100), (std::pair<size_t, size_t>{1, 0}));
}

TEST_F(ReplayInput, EachWordIsCodedInRunsOfItsOwn) {
  cReplayInput s;
  Record(s, {{0, 0}, {0, 0}, {1, 0}, {1, 2}});
  EXPECT_EQ(s.vDirValues, (std::vector<int16_t>{0, 1}));
  EXPECT_EQ(s.vDirRuns, (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(s.vButtonValues, (std::vector<int16_t>{0, 2}));
  EXPECT_EQ(s.vButtonRuns, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(PlayAll(s), (std::vector<std::pair<int16_t, int16_t>>{{0, 0}, {0, 0}, {1, 0}, {1, 2}}));
  int16_t words[2] = {7, 7};
  EXPECT_EQ(s.PlayFrame(words), 1);
  EXPECT_EQ(words[0], 7);
  EXPECT_EQ(words[1], 7);
}

TEST_F(ReplayInput, LongRunsAndAlternatingValuesPlayBackAsRecorded) {
  cReplayInput s;
  std::vector<std::pair<int16_t, int16_t>> frames;
  for (int i = 0; i < 500; ++i) frames.emplace_back(8, static_cast<int16_t>(i % 2 ? -1 : 0x80));
  for (int i = 0; i < 300; ++i) frames.emplace_back(static_cast<int16_t>(i % 3), 5);
  Record(s, frames);
  ASSERT_EQ(s.vDirRuns.size(), 301u);
  EXPECT_EQ(s.vDirRuns[0], 500);
  EXPECT_EQ(s.vDirRuns[300], 1);
  ASSERT_EQ(s.vButtonRuns.size(), 501u);
  EXPECT_EQ(s.vButtonValues[1], -1);
  EXPECT_EQ(s.vButtonRuns[500], 300);
  EXPECT_EQ(PlayAll(s), frames);
  // Played through a stored copy as well.
  cReplayInput t = RoundTrip(s);
  EXPECT_EQ(PlayAll(t), frames);
}

TEST_F(ReplayInput, ARunStopsAtItsCapAndTheValueGoesOnInANewRun) {
  cReplayInput s;
  Record(s, {{3, 4}});
  s.vDirRuns[0] = kReplayRunCap - 1;
  Record(s, {{3, 4}, {3, 4}});
  EXPECT_EQ(s.vDirValues, (std::vector<int16_t>{3, 3}));
  EXPECT_EQ(s.vDirRuns, (std::vector<int32_t>{kReplayRunCap, 1}));
  EXPECT_EQ(s.vButtonRuns, (std::vector<int32_t>{3}));
}

TEST_F(ReplayInput, PlaybackEndsWhenEitherStreamRunsOut) {
  cReplayInput s;
  s.vDirValues = {1}, s.vDirRuns = {5};
  s.vButtonValues = {2}, s.vButtonRuns = {2};
  EXPECT_EQ(PlayAll(s).size(), 2u);
  EXPECT_EQ(s.nDirRun, 0);
  EXPECT_EQ(s.nDirFrames, 2);
  EXPECT_EQ(s.nButtonRun, 1);
  // A run-length list shorter than its values ends the playback as well.
  cReplayInput t;
  t.vDirValues = {1, 2}, t.vDirRuns = {1};
  t.vButtonValues = {2, 2}, t.vButtonRuns = {1, 1};
  EXPECT_EQ(PlayAll(t).size(), 1u);
  cReplayInput empty;
  EXPECT_TRUE(PlayAll(empty).empty());
}

TEST_F(ReplayInput, ClearAndCopiesLeaveTheCursorsAlone) {
  cReplayInput s;
  s.nSeed = 77;
  Record(s, {{1, 1}, {2, 2}});
  int16_t words[2];
  ASSERT_EQ(s.PlayFrame(words), 0);
  cReplayInput t;
  t.nDirFrames = 9;
  t = s;
  EXPECT_EQ(t.nSeed, 77);
  EXPECT_EQ(t.vDirValues, s.vDirValues);
  EXPECT_EQ(t.nDirRun, 0);
  EXPECT_EQ(t.nDirFrames, 9);
  const cReplayInput u(s);
  EXPECT_EQ(u.nDirRun, 0);
  EXPECT_EQ(u.vButtonRuns, s.vButtonRuns);
  s.Clear();
  EXPECT_EQ(s.nSeed, 0);
  EXPECT_TRUE(s.vDirValues.empty() && s.vDirRuns.empty() && s.vButtonValues.empty() &&
              s.vButtonRuns.empty());
  EXPECT_EQ(s.nDirRun + s.nButtonRun + s.nDirFrames + s.nButtonFrames, 0);
}

TEST_F(ReplayInput, StoredLayout) {
  cReplayInput s;
  s.nSeed = 0x01020304;
  Record(s, {{0, 0}, {0, 0}, {1, 0}, {1, 2}});
  EXPECT_EQ(Hex(SavedBytes(s)), Hex(StreamBytes(0x01020304, {0, 1}, {0, 2}, {2, 2}, {3, 1}).data()));
  cReplayInput t;
  ASSERT_EQ(LoadBytes(t, 700, StreamBytes(9, {4}, {5, 6}, {10}, {4, 6})), 1);
  EXPECT_EQ(t.nSeed, 9);
  EXPECT_EQ(PlayAll(t).size(), 10u);
}

TEST_F(ReplayInput, DamagedStreamsAreRefusedAndChangeNothing) {
  cReplayInput s;
  s.nSeed = 5;
  Record(s, {{1, 2}});
  const cReplayInput before = s;
  const std::vector<ByteWriter> damaged = {
      ByteWriter().i32(1).i32(3).i32(0).i32(0x7FFFFFFF),
      ByteWriter().i32(1).i32(3).i32(0).i32(-1),
      ByteWriter().i32(1).i32(3).i32(0).i32(0).i32(0).i32(0).i32(0x7FFFFFFF),
      ByteWriter().bytes(StreamBytes(3, {1}, {1}, {1}, {1}).truncated(1)),
      StreamBytes(3, {1, 2}, {1}, {1}, {1}),   // a value without its run
      StreamBytes(3, {1}, {1}, {1}, {1, 1}),   // a run without its value
      StreamBytes(3, {1}, {1}, {0}, {1}),      // a run of no frame
      StreamBytes(3, {1}, {1}, {1}, {-4}),
  };
  for (size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(LoadBytes(s, 809, damaged[i]), 0) << i;
    EXPECT_EQ(s.nSeed, 5) << i;
    EXPECT_EQ(s.vDirValues, before.vDirValues) << i;
    EXPECT_EQ(s.vButtonRuns, before.vButtonRuns) << i;
  }
}

TEST_F(ReplayInput, DirectionMapping) {
  const int32_t codes[9] = {2, 2, 3, 6, 7, 8, 9, 10, 11};
  for (int32_t state = 1; state <= 8; ++state)
    EXPECT_EQ(MapInputDirection(state, 0, 0), codes[state]) << state;
  EXPECT_EQ(MapInputDirection(0, 1, 0), 2);
  EXPECT_EQ(MapInputDirection(0, 1, 1), 3);
  EXPECT_EQ(MapInputDirection(9, 1, 1), 0);
  EXPECT_EQ(MapInputDirection(9, 0, 1), 3);
  EXPECT_EQ(MapInputDirection(9, 0, 0), 2);
  // In playback the replay's version decides.
  EXPECT_EQ(MapInputDirection(9, 0, 1, 700), 0);
  EXPECT_EQ(MapInputDirection(9, 0, 0, 777), 0);
  EXPECT_EQ(MapInputDirection(9, 1, 1, 778), 3);
  EXPECT_EQ(MapInputDirection(9, 1, 0, 779), 2);
  EXPECT_EQ(MapInputDirection(9, 1, 0, 780), 0);
  EXPECT_EQ(MapInputDirection(9, 0, 0, 809), 2);
  EXPECT_EQ(MapInputDirection(4, 1, 1, 700), 7);
  EXPECT_EQ(MapInputDirection(10, 1, 1), 3);
  EXPECT_EQ(MapInputDirection(-1, 1, 0), 2);
}

}  // namespace
