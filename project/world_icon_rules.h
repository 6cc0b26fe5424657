#pragma once
// What the world-map scene makes of an icon's entries: which entry is
// active for the run's progress, whether its stage is cleared, whether the
// walker may pass it.
#include <cstdint>

#include "project/world_icon.h"

// The run's progress as the entries read it (the save data provides it).
class cWorldProgress {
 public:
  virtual ~cWorldProgress() = default;
  // Progress flag `flag` is set.
  virtual bool IsFlagSet(int32_t flag) const = 0;
  // The value of common variable `number`.
  virtual int32_t GetVariable(int32_t number) const = 0;
  // The stage total.
  virtual int32_t GetStageTotal() const = 0;
};

// nCondOp: how common variable v is compared with value n.
enum : int32_t {
  kCondEqual = 0,
  kCondNotEqual = 1,
  kCondAtLeast = 2,
  kCondAtMost = 3,
  kCondAbove = 4,
  kCondBelow = 5,
  kCondMultiple = 6,     // n is 0, or |v| is a multiple of n
  kCondNotMultiple = 7,  // n is not 0 and |v| is not a multiple of n
};
// Whether comparison `op` holds; any other operator never holds.
bool WorldCondHolds(int32_t op, int32_t v, int32_t n);

// The entry may be active: its needed flag is set (or it needs none), its
// variable test holds (or it has none) and the stage total reaches
// nNeedTotal.
bool IsEntryActive(const cWorldEntry& entry, const cWorldProgress& progress);
// The first entry of the icon that may be active; null for none or for a
// null icon.
const cWorldEntry* GetActiveEntry(const cWorldIcon* icon, const cWorldProgress& progress);
// The entry's clear flag is set.
bool IsCleared(const cWorldEntry& entry, const cWorldProgress& progress);
// A walker may pass the entry without its stage menu opening: it is not
// null and lets walkers pass or is cleared.
bool CanPass(const cWorldEntry* entry, const cWorldProgress& progress);
