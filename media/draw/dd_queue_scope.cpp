#include "media/draw/dd_queue_scope.h"

#include "media/draw/dd_globals.h"

cQueueScope::cQueueScope(int32_t bDepthPerSurface) {
  if (!DDIsTextureMode()) return;
  if (g_DrawQueue.bOpen) {
    m_bCallerOpen = true;
    m_bCallerDepths = g_DrawQueue.bDepthPerSurface;
    m_CallerDepths = g_QueueDepths;
    DDFlushQueue();
  }
  DDBeginQueue(bDepthPerSurface);
}

cQueueScope::~cQueueScope() {
  DDFlushQueue();
  if (!m_bCallerOpen || !DDIsTextureMode()) return;
  DDBeginQueue(m_bCallerDepths);
  g_QueueDepths = m_CallerDepths;
}

cBatchScope::cBatchScope() {
  if (!DDIsTextureMode()) return;
  if (g_QuadBatch.bOpen) {
    m_bCallerOpen = true;
    DDEndQuadBatch();
  }
  DDBeginQuadBatch();
}

cBatchScope::~cBatchScope() {
  DDEndQuadBatch();
  if (m_bCallerOpen && DDIsTextureMode()) DDBeginQuadBatch();
}
