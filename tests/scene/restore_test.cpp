// Recovery of the program's surface lists after a display change (surface
// mode).
#include <cerrno>
#include <cstdio>

#include "media/draw/dd_surface_lists.h"
#include "platform/host_faults.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/scene/scene_fixture.h"

namespace {

uint32_t Sheet(int32_t x, int32_t y) {
  return uint32_t(0x20 * (x + 1)) << 16 | uint32_t(0x40 * (y + 1));
}

class RestoreLists : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    Write("sheet.bmp", Bmp24(4, 2, Sheet));
    ASSERT_TRUE(InitScreen(Mode::kSurface));
    ASSERT_EQ(FromFile(g_StageBmp.emplace_back()), 0);
    ASSERT_TRUE(Empty(g_ScenePic.emplace_back()));
    ASSERT_EQ(FromFile(g_PictureBmp.emplace_back()), 0);
    ASSERT_TRUE(Empty(Off_Msg.emplace_back()));
    for (DDSURFACEDATA* s : {&g_StageBmp[0], &g_PictureBmp.front()})
      Paint(s, [](int32_t, int32_t) { return 0x010101u; });
  }
  void TearDown() override {
    g_StageBmp.clear();
    g_ScenePic.clear();
    g_PictureBmp.clear();
    Off_Msg.clear();
    ManagerFixture::TearDown();
  }
  static int32_t FromFile(DDSURFACEDATA& s) {
    return DDCreateSurfaceFromFile(&s, "sheet.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0);
  }
  static bool Empty(DDSURFACEDATA& s) { return DDCreateSurface(&s, 3, 2, 0, 0, 0, 0, 0); }
  static constexpr const char* kLine = "if ( !RestoreSurface(Off_Msg) ) Off_Msg[0].bLost = 1\r\n";
};

TEST_F(RestoreLists, LostSurfacesComeBackFromTheirFilesOrFlaggedForTheirOwners) {
  // Nothing lost: nothing done.
  EXPECT_EQ(g_SceneManager.RestoreLostSurfaces(), 1);
  EXPECT_EQ(DebugLog().find("Off_Msg"), std::string::npos);

  DDTestLoseSurfaces();
  EXPECT_EQ(g_SceneManager.RestoreLostSurfaces(), 1);
  EXPECT_FALSE(DDIsSurfaceLost(&g_DDPrimary));
  for (DDSURFACEDATA* s : {&g_StageBmp[0], &g_PictureBmp.front()}) {
    EXPECT_EQ(Raw(s), Picture(4, 2, Sheet));
    EXPECT_EQ(s->bLost, 0);
  }
  for (DDSURFACEDATA* s : {&g_ScenePic[0], &Off_Msg.front()}) {
    EXPECT_FALSE(DDIsSurfaceLost(s));
    EXPECT_EQ(s->bLost, 1);
  }
  EXPECT_NE(DebugLog().find(kLine), std::string::npos);
}

TEST_F(RestoreLists, EachFileIsReadOnceAndAFailedReadFailsTheRestore) {
  DDTestLoseSurfaces();
  host::ClearFaults();
  EXPECT_EQ(g_SceneManager.RestoreLostSurfaces(), 1);
  // Each of the two files once, and the debug log for its line.
  EXPECT_EQ(host::FaultCallCount(host::FaultOp::kOpen), 3u);
  // The first read of a file fails: the restore says so.
  DDTestLoseSurfaces();
  host::FailNthCall(host::FaultOp::kOpen, 1, EIO);
  EXPECT_EQ(g_SceneManager.RestoreLostSurfaces(), 0);
  host::ClearFaults();
}

TEST_F(RestoreLists, AFileThatCannotBeCopiedAgainEndsTheGameLoop) {
  ASSERT_EQ(std::remove((dir_ / "sheet.bmp").c_str()), 0);
  RegisterBareTitle();
  ASSERT_EQ(g_SceneManager.Frame(), 1);
  EXPECT_EQ(PresentedFrames::count, 1);
  DDTestLoseSurfaces();
  EXPECT_EQ(g_SceneManager.Frame(), 0);
  EXPECT_EQ(PresentedFrames::count, 1);             // no present
  EXPECT_EQ(g_SceneManager.m_lpTitle->m_nStep, 0);  // the scene did not run again
}

}  // namespace
