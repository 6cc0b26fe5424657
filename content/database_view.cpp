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

bool IsDatabaseIndex(eDatabaseList list, int64_t index) {
  const int32_t count = DatabaseView().Count(list);
  return index >= 0 && count > 0 && index < count;
}
