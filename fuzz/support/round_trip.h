#pragma once
// The check of the targets whose reader has a writer beside it: what the
// program wrote, it reads back.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// Ends the run as a fault: "TARGET fuzz: WHAT" on stderr, then an abort.
[[noreturn]] inline void Fault(const std::string& target, const std::string& what) {
  std::fprintf(stderr, "%s fuzz: %s\n", target.c_str(), what.c_str());
  std::abort();
}

// Writes what was read with `save` and reads the written file with `load`
// (both callables returning whether they succeeded).  A write that fails
// is no fault (a reader may keep what its writer refuses); a written file
// that does not read back is one, reported as `what`.  Returns whether the
// file was written (and so read back).
template <class Save, class Load>
bool SavedLoadsBack(const std::string& target, const std::string& what, Save&& save,
                    Load&& load) {
  if (!save()) return false;
  if (!load()) Fault(target, what);
  return true;
}

}  // namespace fuzz
