#pragma once
// The open and save dialogs of the program, shown by the in-window file
// chooser (ui/file_chooser.h).  The chosen path is a program path relative
// to the game folder.  One file at a time: a result list receives the one
// path chosen.
#include <cstdint>
#include <string>
#include <vector>

#include "core/winmsg.h"

// Clears `result`; 1 with the chosen existing file in it (at most
// `bufferSize` - 1 bytes), 0 when cancelled.  `filter` in the platform's
// form (ui/file_patterns.h); the default extension is not used when
// opening.
int32_t OpenFileDialog(HWND owner, std::string& result, int32_t bufferSize,
                       const std::string& initialFolder, const std::string& title,
                       const std::string& filter, const std::string& defaultExtension,
                       int32_t multiple, std::vector<std::string>* resultList);
// `buffer` is cleared first unless `keepName` (then its name is offered);
// 1 with the chosen name in it, 0 when cancelled, the buffer then as it
// was.  The name is a file of `initialFolder` and nowhere else: a typed
// name that ends in the default extension keeps it, any other gets it
// appended, and a name that is no file of that folder (a path, a drive,
// "..", a device, a link) is refused with a box, the chooser staying open.
// An existing file is chosen only once the user agreed to replace it.
int32_t SaveFileDialog(HWND owner, std::string& buffer, const std::string& initialFolder,
                       const std::string& title, const std::string& filter,
                       const std::string& defaultExtension, int32_t keepName);
