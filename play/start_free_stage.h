#pragma once
// Free play of one stage file: the run record reset and the stage loaded.
#include <cstdint>
#include <string>

// Resets the run record, loads the stage `path` (with `direct` set, its
// newest numbered variant) into the live stage keeping its settings part
// in g_Stage2, and makes it the run's stage: stage number and series index
// 1, the lives of free play (unlimited for a direct start).  0 when the
// stage cannot be loaded (the loader has shown why).
int32_t StartFreeStage(const std::string& path, int32_t direct);
