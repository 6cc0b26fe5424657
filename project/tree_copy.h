#pragma once
// Copying and removing whole folders through the host file service.
#include <cstdint>
#include <string>

// Copies the contents of folder `from` into the existing folder `to`:
// every file byte for byte (through the durable writer) and every
// sub-folder, recursively, each folder synced to the disk.  Stops at the
// first failure and returns false; what was copied until then stays.
bool CopyTree(const std::string& from, const std::string& to);

// Removes a file, or a folder with everything inside it.  True when nothing
// is left at `path` (also when nothing was there).
bool RemoveTree(const std::string& path);

// For tests: from now on a copy fails when it is about to copy a file after
// `files` files were copied by this process since the call; a negative
// value turns the failure off.
void SetCopyTreeFailAfterFiles(int32_t files);
