#include "ui/control_group.h"

#include <algorithm>

cControlGroup g_ControlGroup;
// Bound to a member of an object of static storage: set before any code
// runs, whatever the order of the objects' construction.
cWindowList& g_WindowList = g_ControlGroup.m_Dialogs;

void cWindowList::Add(cWindow* window) {
  if (window != nullptr && !Contains(window)) windows_.push_back(window);
}

bool cWindowList::Remove(cWindow* window) {
  auto it = std::find(windows_.begin(), windows_.end(), window);
  if (it == windows_.end()) return false;
  windows_.erase(it);
  return true;
}

bool cWindowList::Contains(const cWindow* window) const {
  return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}
