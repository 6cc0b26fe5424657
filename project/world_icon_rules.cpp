#include "project/world_icon_rules.h"

bool WorldCondHolds(int32_t op, int32_t v, int32_t n) {
  // |v| in 64 bits: the absolute value of INT32_MIN and a remainder by -1
  // are both plain numbers there.
  const int64_t magnitude = v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
  switch (op) {
    case kCondEqual: return v == n;
    case kCondNotEqual: return v != n;
    case kCondAtLeast: return v >= n;
    case kCondAtMost: return v <= n;
    case kCondAbove: return v > n;
    case kCondBelow: return v < n;
    case kCondMultiple: return n == 0 || magnitude % n == 0;
    case kCondNotMultiple: return n != 0 && magnitude % n != 0;
    default: return false;
  }
}

bool IsEntryActive(const cWorldEntry& entry, const cWorldProgress& progress) {
  if (entry.nNeedFlag > 0 && !progress.IsFlagSet(entry.nNeedFlag)) return false;
  if (entry.nCondVar != 0 &&
      !WorldCondHolds(entry.nCondOp, progress.GetVariable(entry.nCondVar), entry.nCondValue))
    return false;
  return progress.GetStageTotal() >= entry.nNeedTotal;
}

const cWorldEntry* GetActiveEntry(const cWorldIcon* icon, const cWorldProgress& progress) {
  if (icon == nullptr) return nullptr;
  for (const cWorldEntry& entry : icon->vEntry)
    if (IsEntryActive(entry, progress)) return &entry;
  return nullptr;
}

bool IsCleared(const cWorldEntry& entry, const cWorldProgress& progress) {
  return progress.IsFlagSet(entry.nClearFlag);
}

bool CanPass(const cWorldEntry* entry, const cWorldProgress& progress) {
  return entry != nullptr && (entry->bPassThrough != 0 || IsCleared(*entry, progress));
}
