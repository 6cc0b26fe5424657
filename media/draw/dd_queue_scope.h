#pragma once
// Brackets around drawing that must go through the draw queue or the quad
// batch as one batch of its own (texture mode; nothing in surface mode).
//
// Opening the queue or the batch drops what it held, so a caller's open
// queue or batch would lose its pending draws to such a bracket.  Instead
// a bracket draws what the caller has pending first, runs its own queue or
// batch, and opens the caller's again afterwards (the queue with its mode
// and registered depths), so nothing is dropped and the order of drawing
// is the order of the calls.
#include <cstdint>
#include <vector>

#include "media/draw/dd_queue.h"

class cQueueScope {
 public:
  explicit cQueueScope(int32_t bDepthPerSurface);
  ~cQueueScope();
  cQueueScope(const cQueueScope&) = delete;
  cQueueScope& operator=(const cQueueScope&) = delete;

 private:
  bool m_bCallerOpen = false;
  int32_t m_bCallerDepths = 0;
  std::vector<QUEUEDEPTH> m_CallerDepths;
};

class cBatchScope {
 public:
  cBatchScope();
  ~cBatchScope();
  cBatchScope(const cBatchScope&) = delete;
  cBatchScope& operator=(const cBatchScope&) = delete;

 private:
  bool m_bCallerOpen = false;
};
