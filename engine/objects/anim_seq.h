#pragma once
// The animation sequencer every moving object carries: a table of
// animations, each a list of steps, and the position of the one playing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A step: a picture number or a control code below 0, how many ticks it
// lasts (for code -3 the animation to jump to), and 1 when it cannot be
// interrupted without force.
struct cAnimStep {
  int32_t nFrame = 0;
  int32_t nTime = 0;
  int32_t nFlag = 0;

  bool operator==(const cAnimStep&) const = default;
};

// Control codes of the frame field.
enum : int32_t { kAnimStay = -1, kAnimLoop = -2, kAnimJump = -3 };

using cAnimSteps = std::vector<std::vector<cAnimStep>>;

// A sequencer's table, read only and shared by every sequencer given the
// same steps (so that thousands of shots keep one copy, warm in the cache).
class cAnimTable {
 public:
  size_t size() const { return m_lpSteps ? m_lpSteps->size() : 0; }
  bool empty() const { return size() == 0; }
  const std::vector<cAnimStep>& operator[](size_t i) const { return (*m_lpSteps)[i]; }
  void Share(std::shared_ptr<const cAnimSteps> steps) { m_lpSteps = std::move(steps); }

 private:
  std::shared_ptr<const cAnimSteps> m_lpSteps;
};

class cAnimSeq {
 public:
  cAnimTable m_Table;
  int32_t m_nAnime = 0;
  int32_t m_nStep = 0;
  int32_t m_nTick = 0;

  // One animation per array; each array runs up to and including its first
  // step whose frame is below 0 (the end step stays in the table).  A null
  // list changes nothing.
  void SetTable(const std::vector<std::vector<cAnimStep>>* list);
  // Refused (0) without force while the current step's flag is set.
  int32_t Start(int32_t n, int32_t force);
  // 1 at once when n already plays; else as Start.
  int32_t Change(int32_t n, int32_t force);
  // Advances one tick and returns the frame of the step then current; 0
  // with an empty table.  A control code that would lead outside the table
  // (past an animation's last step, before its first, to a missing
  // animation) leaves the sequencer on the step it is at; codes below -3
  // are returned as they stand.
  int32_t Tick();
  // The frame of the current step; 0 when the position names no step.
  int32_t GetFrame() const;

 private:
  const cAnimStep* Current() const;
};
