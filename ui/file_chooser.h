#pragma once
// The in-window file chooser behind the open and save dialogs: one folder
// of the game at a time, over the host file service.
//
// Paths are program paths (CP932, backslashes) relative to the game folder,
// which is as far up as the chooser goes: it lists "..", the folders and
// the files its patterns match, names as the service gives them (the raw
// CP932 bytes, also what the chosen path holds), and takes a typed name as
// a file of the folder shown, a relative path from it, or new patterns.
//
// The save dialog keeps to the folder it was given: it lists that folder's
// files only, and takes a typed name as one file of it (ui/save_name.h)
// with the default extension; any other name, wildcards too, is refused.
#include <string>
#include <vector>

namespace ui {

struct ChooserEntry {
  enum class Kind { kUp, kFolder, kFile };
  Kind kind = Kind::kFile;
  std::string name;  // CP932, as on disk ("..": the folder above)
};

class ChooserModel {
 public:
  // `folder` where to start (a missing folder: the nearest one above it
  // that exists; for saving, the folder itself all the same); `save` for
  // the save dialog with its default extension.
  ChooserModel(const std::string& folder, std::vector<std::string> patterns, bool save,
               std::string defaultExtension);

  // The folder shown: its components, and as a path ("" for the game
  // folder itself).
  const std::vector<std::string>& Folder() const { return folder_; }
  std::string FolderPath() const;
  // The folder as the user is shown it: the host folder (CP932) where the
  // service keeps its top folder elsewhere, otherwise its path ("." for
  // the game folder).
  std::string FolderShown() const;
  const std::vector<ChooserEntry>& Entries() const { return entries_; }
  const std::vector<std::string>& Patterns() const { return patterns_; }

  // Lists the folder again.
  void Refresh();
  // Goes into a listed folder or up; false for a file, and when saving.
  bool Open(const ChooserEntry& entry);

  enum class Outcome {
    kNothing,        // an empty name
    kChosen,         // `path` is the file
    kAskOverwrite,   // save: `path` exists; chosen once the user agrees
    kEnteredFolder,  // the name was a folder, now shown
    kNewPatterns,    // open: the name had wildcards, now the patterns
    kMissing,        // open: no such file
    kNoFolder,       // a folder on the way does not exist
    kOutside,        // the name leads out of the game folder
    kBadName,        // save: no file name of the folder shown
  };
  // What a typed name means; `path` is the full program path it names.
  Outcome Resolve(const std::string& typed, std::string& path);

 private:
  std::string Join(const std::vector<std::string>& parts) const;
  Outcome ResolveSaveName(const std::string& typed, std::string& path);

  std::vector<std::string> folder_;
  std::vector<std::string> patterns_;
  bool save_;
  std::string defaultExtension_;
  std::vector<ChooserEntry> entries_;
};

// Splits a program path into components at separators ('\\' that is not a
// double-byte character's second byte, and '/'); `absolute` when it began
// with one or names a drive.
std::vector<std::string> SplitPath(const std::string& path, bool& absolute);

struct ChooserRequest {
  bool save = false;
  std::string folder;
  std::string title;
  std::string filter;  // the platform's form (ui/file_patterns.h)
  std::string defaultExtension;
  std::string name;  // offered as the file name
};

// Shows the chooser; true with the chosen program path.
bool RunFileChooser(const ChooserRequest& request, std::string& path);

}  // namespace ui
