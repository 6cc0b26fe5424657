#pragma once
// What the stage content records need of the project's ten databases: how
// many entries each list holds, to keep the indexes that definitions and
// commands store inside them, and the frame times of a sword type, from
// which a sword command takes its duration.
//
// The databases themselves live in project/, which builds on this folder;
// it installs its view of them here.  Until a view is installed every list
// counts as empty.
#include <cstdint>
#include <vector>

enum eDatabaseList : int32_t {
  kDbAnimeSet,
  kDbAnime,
  kDbBmpCharaExc,
  kDbSwordType,
  kDbEffect,
  kDbCharaEffect,
  kDbScrEffect,
  kDbPicture,
  kDbSound,
  kDbBgm,
  kDbListCount
};

class cDatabaseView {
 public:
  virtual ~cDatabaseView() = default;
  // The number of entries of a list as it stands now.
  virtual int32_t Count(eDatabaseList list) const = 0;
  // The times (tenths of a second) of the frames of sword type `index`, in
  // order; empty for an index outside the list.
  virtual std::vector<int32_t> SwordFrameTimes(int32_t index) const = 0;
};

// Installs the view the records validate against (null: every list empty).
// The view must outlive its use.
void SetDatabaseView(const cDatabaseView* view);
const cDatabaseView& DatabaseView();

namespace database_view_detail {
// The counts of the innermost cDatabaseCountsScope; null outside one.
extern const int32_t* g_pCounts;
// The view's count of a list.
int32_t ViewCount(eDatabaseList list);
}  // namespace database_view_detail

// True when `index`, taken as an unsigned number, is below the list's
// count: negative indexes are outside every list.  Loaders ask this many
// times: it is inlined into them.
[[gnu::always_inline]] inline bool IsDatabaseIndex(eDatabaseList list, int64_t index) {
  const int32_t* counts = database_view_detail::g_pCounts;
  const int32_t count = counts != nullptr && list >= 0 && list < kDbListCount
                            ? counts[list]
                            : database_view_detail::ViewCount(list);
  return index >= 0 && count > 0 && index < count;
}

// While one lives, IsDatabaseIndex takes the lists' counts as they stood
// when it was made: a loader that checks many indexes while the databases
// stay as they are asks the view for each count once.  Scopes nest.
class cDatabaseCountsScope {
 public:
  cDatabaseCountsScope();
  ~cDatabaseCountsScope();
  cDatabaseCountsScope(const cDatabaseCountsScope&) = delete;
  cDatabaseCountsScope& operator=(const cDatabaseCountsScope&) = delete;

 private:
  int32_t counts_[kDbListCount];
  const int32_t* previous_;
};
