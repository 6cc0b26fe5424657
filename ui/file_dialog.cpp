#include "ui/file_dialog.h"

#include "ui/file_chooser.h"

namespace {
constexpr size_t kPathBuffer = 260;
}

int32_t OpenFileDialog(HWND, std::string& result, int32_t bufferSize,
                       const std::string& initialFolder, const std::string& title,
                       const std::string& filter, const std::string& defaultExtension, int32_t,
                       std::vector<std::string>* resultList) {
  result.clear();
  ui::ChooserRequest r;
  r.folder = initialFolder;
  r.title = title;
  r.filter = filter;
  r.defaultExtension = defaultExtension;
  std::string path;
  if (!ui::RunFileChooser(r, path) || bufferSize <= 0 ||
      path.size() >= static_cast<size_t>(bufferSize))
    return 0;
  result = path;
  if (resultList != nullptr) resultList->push_back(path);
  return 1;
}

int32_t SaveFileDialog(HWND, std::string& buffer, const std::string& initialFolder,
                       const std::string& title, const std::string& filter,
                       const std::string& defaultExtension, int32_t keepName) {
  if (keepName == 0) buffer.clear();
  ui::ChooserRequest r;
  r.save = true;
  r.folder = initialFolder;
  r.title = title;
  r.filter = filter;
  r.defaultExtension = defaultExtension;
  // A proposed name with folders offers its last part in the chooser's
  // folder.
  bool absolute = false;
  const std::vector<std::string> parts = ui::SplitPath(buffer, absolute);
  r.name = parts.empty() ? std::string() : parts.back();
  std::string path;
  if (!ui::RunFileChooser(r, path) || path.size() >= kPathBuffer) return 0;
  buffer = path;
  return 1;
}
