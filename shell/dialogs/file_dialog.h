#pragma once
// The stage and replay file dialogs: a hidden dialog whose only work is done
// while it is made.  It runs the open or save chooser with the folder,
// title and filter of its mode, puts the chosen path into the string it is
// bound to and ends at once: 1 when a file was chosen, 0 otherwise (the
// string then holds what the chooser left, which callers ignore).
#include <cstdint>
#include <string>

#include "ui/dialog.h"

constexpr uint16_t kFileDialogTemplate = 104;

// The modes.
constexpr int32_t kFileDialogStage = 0;       // open a stage (or replay) to play
constexpr int32_t kFileDialogReplay = 1;      // open a replay to watch
constexpr int32_t kFileDialogReplaySave = 2;  // save the replay of the run

// What a mode asks the chooser for.  `filter` is in the chooser's form
// (description and pattern pairs, each ended by a zero byte, the list by
// an empty string; a lone description takes the patterns in its
// parentheses).  Opening passes `pattern` where saving passes the default
// extension.
struct FileDialogMode {
  bool save = false;
  std::string folder;
  std::string title;  // English with the English interface
  std::string filter;
  std::string pattern;
  std::string defaultExtension;
};
// False for a mode that has no dialog.
bool GetFileDialogMode(int32_t mode, FileDialogMode& out);

class cFileDialog : public cDialog {
 public:
  // `path` is bound; in save mode it holds the proposed name on entry.
  cFileDialog(cWindow* parent, cWindowList& list, std::string* path, int32_t mode);

  int32_t Mode() const { return m_nMode; }

  // The whole work: the chooser, the bound path, the end.
  void OnCreate(WPARAM wParam, LPARAM lParam) override;

 private:
  std::string* m_lpPath = nullptr;
  int32_t m_nMode = 0;
};
