#pragma once
// The framework's control group: the windows of the program that the
// framework keeps track of, in two lists.  The main window goes on the
// window list when it is made (cWindow::CreateFrameWindow) and leaves it when
// it goes; a dialog made with the list constructor goes on the dialog list
// and leaves it in its destructor.
//
// g_ControlGroup is built with both lists empty and reads nothing else, so
// it may be built before or after any other object; g_WindowList names its
// dialog list.
#include <cstddef>
#include <vector>

class cWindow;

// A list of windows, each at most once, in the order they were added.
class cWindowList {
 public:
  void Add(cWindow* window);
  // False when the window is not on the list.
  bool Remove(cWindow* window);
  bool Contains(const cWindow* window) const;
  size_t Count() const { return windows_.size(); }
  bool Empty() const { return windows_.empty(); }

 private:
  std::vector<cWindow*> windows_;
};

class cControlGroup {
 public:
  bool Empty() const { return m_Windows.Empty() && m_Dialogs.Empty(); }

  cWindowList m_Windows;  // the main window
  cWindowList m_Dialogs;  // the dialogs made with the group
};

extern cControlGroup g_ControlGroup;
// The list every dialog of the program is made with.
extern cWindowList& g_WindowList;
