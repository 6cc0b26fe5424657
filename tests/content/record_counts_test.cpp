// The descriptor counts of every stage content record at the current
// version.  A numbered field is one descriptor, an array of k values among
// them included (fields 3 and 29 of the shot parameters); where the values
// are not numbered each named value is a descriptor of its own.
#include <functional>
#include <memory>

#include "content/ed_block.h"
#include "content/ed_chara.h"
#include "content/ed_cmd.h"
#include "content/ed_cond.h"
#include "content/ed_flow.h"
#include "content/ed_item.h"
#include "content/ed_move.h"
#include "content/ed_shot.h"
#include "content/ed_stage.h"
#include "content/ed_stage_parts.h"
#include "content/palette.h"
#include "content/replay_input.h"
#include "tests/content/stage_fixture.h"
#include "tests/core/record_counts.h"

namespace {

using ContentRecordCounts = StageFixture;

template <class T>
std::unique_ptr<cRecord> Make() {
  return std::make_unique<T>();
}

TEST_F(ContentRecordCounts, EveryClassAtTheCurrentVersion) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<cRecord>()> make;
    RecordCounts counts;
  } classes[] = {
      {"cEdCond", Make<cEdCond>, {17, 0}},       {"cCondList", Make<cCondList>, {2, 0}},
      {"cEdBlock", Make<cEdBlock>, {18, 1}},     {"cEdChara", Make<cEdChara>, {53, 1}},
      {"cEdItem", Make<cEdItem>, {17, 1}},       {"cEdKeyCond", Make<cEdKeyCond>, {5, 0}},
      {"cEdFlow", Make<cEdFlow>, {10, 1}},       {"cEdCmd", Make<cEdCmd>, {8, 1}},
      {"cEdMove", Make<cEdMove>, {33, 0}},       {"cEdShot", Make<cEdShot>, {64, 0}},
      {"cEdStage", Make<cEdStage>, {98, 1}},     {"cEdStageParam", Make<cEdStageParam>, {8, 0}},
      {"cEdBgLayer", Make<cEdBgLayer>, {10, 1}}, {"cEdNameEntry", Make<cEdNameEntry>, {0, 1}},
      {"cEdPalette", Make<cEdPalette>, {0, 0}},  {"cReplayInput", Make<cReplayInput>, {1, 0}},
  };
  for (const auto& c : classes) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<cRecord> record = c.make();
    EXPECT_EQ(RegisteredCounts(*record), c.counts);
    EXPECT_EQ(SavedCounts(*record, dir_), c.counts);
  }
}

}  // namespace
