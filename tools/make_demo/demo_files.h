#pragma once
// Writing the demo's files: every file goes through the durable writer or
// a record's SaveToFile, and every failure is named on stderr.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace demo {

// Creates the folders (program paths, parents first); false, naming the
// first that is not a folder afterwards.
bool MakeFolders(std::initializer_list<const char*> folders);
// Writes a whole file (program path); false, naming it, when it fails.
bool PutFile(const std::string& path, const std::string& bytes);
// The result of a record's or list's save: true for 1; otherwise names
// the file and gives false.
bool Saved(int32_t result, const std::string& path);

}  // namespace demo
