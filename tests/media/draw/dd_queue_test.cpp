// The draw queue, the quad batch and the virtual back buffer.
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"

namespace {

using Queue = MediaFixture;

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

class QueueOrder : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    ASSERT_TRUE(Init(Mode::kTexture));
    ASSERT_TRUE(MakePainted(&a_, 1, 1, 0, [](int32_t, int32_t) { return kRed; }));
    ASSERT_TRUE(MakePainted(&b_, 1, 1, 0, [](int32_t, int32_t) { return kGreen; }));
    ASSERT_TRUE(MakePainted(&c_, 1, 1, 0, [](int32_t, int32_t) { return kBlue; }));
    Paint(&g_DDWorkSD, [](int32_t, int32_t) { return 0u; });
  }
  void Draw(DDSURFACEDATA* s) { DDBlt(&g_DDWorkSD, 0, 0, 1, 1, s, 0, 0, 1); }
  DDSURFACEDATA a_, b_, c_;
};

TEST_F(QueueOrder, ASurfaceRegisteredFirstIsDrawnFirstWhateverTheSubmissionOrder) {
  DDBeginQueue(1);
  DDSetQueueDepth(&a_);
  DDSetQueueDepth(&b_);
  DDSetQueueDepth(&a_);  // again: nothing
  EXPECT_EQ(DDQueueDepthOf(&a_), 100000);
  EXPECT_EQ(DDQueueDepthOf(&b_), 200000);
  Draw(&b_);
  Draw(&a_);
  Draw(&c_);                             // never registered: drawn before every registered one
  EXPECT_EQ(At(&g_DDWorkSD, 0, 0), 0u);  // nothing drawn before the flush
  ASSERT_EQ(g_DrawQueue.Entries.size(), 3u);
  EXPECT_EQ(g_DrawQueue.Entries[0].nDepth, 200000);
  EXPECT_EQ(g_DrawQueue.Entries[1].nDepth, 100001);
  EXPECT_EQ(g_DrawQueue.Entries[2].nDepth, 2);
  DDFlushQueue();
  EXPECT_EQ(At(&g_DDWorkSD, 0, 0), kGreen);
  EXPECT_FALSE(g_DrawQueue.bOpen);
  EXPECT_TRUE(g_QueueDepths.empty());
}

TEST_F(QueueOrder, WithoutDepthsTheQueueKeepsTheSubmissionOrder) {
  DDBeginQueue(0);
  DDSetQueueDepth(&a_);  // not in this mode
  EXPECT_TRUE(g_QueueDepths.empty());
  Draw(&b_);
  Draw(&a_);
  Draw(&c_);
  DDFlushQueue();
  EXPECT_EQ(At(&g_DDWorkSD, 0, 0), kBlue);
}

TEST_F(QueueOrder, OpeningTheQueueDropsWhatItHeld) {
  DDBeginQueue(0);
  Draw(&a_);
  DDBeginQueue(0);
  DDFlushQueue();
  EXPECT_EQ(At(&g_DDWorkSD, 0, 0), 0u);
}

TEST_F(QueueOrder, TheLayersHoldPastAHundredThousandBlits) {
  DDBeginQueue(1);
  DDSetQueueDepth(&a_);
  DDSetQueueDepth(&b_);
  Draw(&b_);
  // Enough blits from the first layer for their sequence numbers to reach
  // past the second layer's depth.
  for (int32_t i = 0; i <= kQueueDepthStep + 1; ++i) Draw(&a_);
  DDFlushQueue();
  EXPECT_EQ(At(&g_DDWorkSD, 0, 0), kGreen);
}

TEST_F(QueueOrder, AQueuedSurfaceThatGoesAwayIsForgotten) {
  DDBeginQueue(1);
  {
    DDSURFACEDATA gone;
    ASSERT_TRUE(MakePainted(&gone, 1, 1, 0, [](int32_t, int32_t) { return kRed; }));
    DDSetQueueDepth(&gone);
    Draw(&gone);
  }
  DDSetQueueDepth(&b_);
  Draw(&c_);
  EXPECT_EQ(g_DrawQueue.Entries.size(), 1u);
  EXPECT_EQ(DDQueueDepthOf(&b_), 100000);
  DDFlushQueue();
  EXPECT_EQ(At(&g_DDWorkSD, 0, 0), kBlue);
}

TEST_F(Queue, FillsWaitInTheBatchUntilItEnds) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA blue;
  ASSERT_TRUE(MakePainted(&blue, 2, 2, 0, [](int32_t, int32_t) { return kBlue; }));
  Paint(&g_DDWorkSD, [](int32_t, int32_t) { return 0xFF000000u; });
  DDBeginQuadBatch();
  DDFillRectColor(&g_DDWorkSD, 0, 0, 2, 1, kRed);
  DDFillRectColor(&g_DDWorkSD, 1, 0, 2, 1, 0x80FFFFFF);
  DDFillRectColor(&g_DDBackBuffer, 0, 0, 1, 1, kGreen);
  EXPECT_EQ(At(&g_DDWorkSD, 0, 0), 0xFF000000u);
  DDBlt(&g_DDWorkSD, 0, 0, 2, 2, &blue, 0, 0,
        0);  // drawn at once, before the batch
  EXPECT_EQ(g_QuadBatch.Entries.size(), 3u);
  DDEndQuadBatch();
  EXPECT_EQ(At(&g_DDWorkSD, 0, 0), kRed);
  // White at alpha 128 over red, then over black (alpha blended as well).
  EXPECT_EQ(At(&g_DDWorkSD, 1, 0), 0xBFFF8080u);
  EXPECT_EQ(At(&g_DDWorkSD, 2, 0), 0xBF808080u);
  EXPECT_EQ(At(&g_DDWorkSD, 0, 1), kBlue);
  EXPECT_EQ(At(&g_DDBackBuffer, 0, 0), kGreen);
  EXPECT_FALSE(g_QuadBatch.bOpen);
  // Surface mode has no batch: fills land at once.
  DDRelease();
  ASSERT_TRUE(Init(Mode::kSurface));
  DDBeginQuadBatch();
  DDFillRectColor(&g_DDBackBuffer, 0, 0, 1, 1, 0x123456);
  EXPECT_EQ(At(&g_DDBackBuffer, 0, 0), 0x123456u);
  DDEndQuadBatch();
}

// The device's own back buffer, which locks do not reach while the virtual
// mode is on.
uint32_t Screen(int32_t x, int32_t y) { return g_DDBackBuffer.lpDT->lpSurface->Row32(y)[x]; }

TEST_F(Queue, TheVirtualBackBufferTakesTheScreenUntilItIsCopied) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA red;
  ASSERT_TRUE(MakePainted(&red, 2, 2, 0, [](int32_t, int32_t) { return kRed; }));
  Paint(&g_DDBackBuffer, [](int32_t, int32_t) { return 0xFF000000u; });
  Paint(&g_DDVirBackBuffer, [](int32_t, int32_t) { return 0x00000000u; });
  EXPECT_EQ(lpDTCon->lpRestoreTarget, &g_DDVirBackBuffer);
  DDSetVirtualMode(1);
  EXPECT_EQ(lpDTCon->lpRestoreTarget, &g_DDBackBuffer);
  DDBlt(&g_DDBackBuffer, 1, 1, 2, 2, &red, 0, 0, 0);
  DDFillRectColor(&g_DDBackBuffer, 0, 0, 1, 1, kGreen);
  EXPECT_EQ(Screen(1, 1), 0xFF000000u);
  // Reading BackBuffer reads VirBackBuffer too.
  DDBlt(&g_DDWorkSD, 0, 0, 2, 2, &g_DDBackBuffer, 1, 1, 0);
  EXPECT_EQ(At(&g_DDWorkSD, 0, 0), kRed);
  // The present copies it (opaque) and the mode stays on.
  DDSetPresentSink([](const uint32_t*, int32_t, int32_t, int32_t) { return true; });
  DDFlip(0, 0, nullptr);
  EXPECT_EQ(Screen(1, 1), kRed);
  EXPECT_EQ(Screen(0, 0), kGreen);
  EXPECT_EQ(Screen(5, 5), 0xFF000000u);  // transparent black, copied opaque
  EXPECT_EQ(lpDTCon->bVirtual, 1);
  // Turning it off copies it once more.
  DDFillRectColor(&g_DDBackBuffer, 4, 4, 1, 1, kBlue);
  DDSetVirtualMode(0);
  EXPECT_EQ(Screen(4, 4), kBlue);
  EXPECT_EQ(lpDTCon->lpRestoreTarget, &g_DDVirBackBuffer);
  DDFillRectColor(&g_DDBackBuffer, 6, 6, 1, 1, kBlue);
  EXPECT_EQ(Screen(6, 6), kBlue);
  EXPECT_EQ(lpDTCon->nAlphaOp, D3DTOP_SELECTARG1);
  DDSetPresentSink(nullptr);
}

}  // namespace
