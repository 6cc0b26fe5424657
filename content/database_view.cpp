#include "content/database_view.h"

namespace {

class cEmptyDatabaseView final : public cDatabaseView {
 public:
  int32_t Count(eDatabaseList) const override { return 0; }
  std::vector<int32_t> SwordFrameTimes(int32_t) const override { return {}; }
};

const cEmptyDatabaseView g_EmptyView;
const cDatabaseView* g_pView = nullptr;

}  // namespace

void SetDatabaseView(const cDatabaseView* view) { g_pView = view; }

const cDatabaseView& DatabaseView() { return g_pView != nullptr ? *g_pView : g_EmptyView; }

namespace database_view_detail {
const int32_t* g_pCounts = nullptr;
int32_t ViewCount(eDatabaseList list) { return DatabaseView().Count(list); }
}  // namespace database_view_detail

using database_view_detail::g_pCounts;

cDatabaseCountsScope::cDatabaseCountsScope() : previous_(g_pCounts) {
  const cDatabaseView& view = DatabaseView();
  for (int32_t list = 0; list < kDbListCount; ++list)
    counts_[list] = view.Count(static_cast<eDatabaseList>(list));
  g_pCounts = counts_;
}

cDatabaseCountsScope::~cDatabaseCountsScope() { g_pCounts = previous_; }
