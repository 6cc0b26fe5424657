#pragma once
// Path and file-name helpers on the program's paths: CP932, backslash
// separators (a '/' counts too), relative to the game folder.  A path that
// begins with a separator is absolute; the current folder is the game folder
// (`host::GameRootProgramPath`).  Paths hold at most 259 bytes.
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kMaxPathBytes = 259;

// Position of the last real separator (a 0x5C that is the second byte of a
// double-byte character does not count), or npos.
size_t FindLastSeparator(const std::string& path);
// The components of a path, separators dropped.
std::vector<std::string> SplitPath(const std::string& path);
bool IsAbsolutePath(const std::string& path);

// An absolute path becomes relative to the current folder (".\" before a
// path inside it); a relative one is left alone.  0 when the current folder
// cannot be read or the result would be too long (the path is unchanged).
int32_t MakeRelativePath(std::string& path);
// A relative path becomes absolute against the current folder, with "." and
// ".." resolved; an absolute one is left alone.  0 when the current folder
// cannot be read or the result would be too long.
int32_t MakeFullPath(std::string& path);

// Keeps the part after the last separator.
void StripDirectory(std::string& path);

// The extension helpers look for the last "." after the last separator, so a
// dot in a folder name is never taken for an extension.
//
// Copies `source` to `destination` with its extension replaced (`extension`
// without its dot) or, for a null extension, removed.  0 when there is none.
int32_t ChangeExtension(std::string& destination, const std::string& source, const char* extension);
int32_t DropExtension(std::string& path);
int32_t GetExtension(std::string& destination, const std::string& path);

// "name (number).ext" from "name.ext"; 0 when the name has no extension.
int32_t MakeNumberedName(std::string& destination, const std::string& source, int32_t number);

// The newest numbered variant of `base` with its extension changed to
// `extension`: name_999 down to name_000, the first that exists.
int32_t FindNewestNumbered(std::string& destination, const std::string& base, const char* extension);
inline int32_t FindNewestNumberedStr(std::string& s, const std::string& base, const char* extension) {
  return FindNewestNumbered(s, base, extension);
}
