#pragma once
// The file dialogs' filters: descriptions with their patterns, and names
// matched against patterns ('*' any run of characters, '?' one character;
// ASCII and full-width letters without regard to case; a double-byte
// character is one character).
#include <string>
#include <vector>

namespace ui {

struct FileFilter {
  std::string description;
  std::vector<std::string> patterns;
};

// Filters in the platform's form: description and pattern pairs, each ended
// by a zero byte, the list ended by an empty string.  A description with no
// pattern after it takes the patterns in its parentheses, so
// "StageFile ( *.stg4_*;*.rpl4_* )" alone gives *.stg4_* and *.rpl4_*.  A
// filter with no pattern at all matches every file.
std::vector<FileFilter> ParseFilters(const std::string& filter);
// "a;b ; c" -> a, b, c.
std::vector<std::string> SplitPatterns(const std::string& list);
bool HasWildcard(const std::string& name);
bool MatchPattern(const std::string& pattern, const std::string& name);
bool MatchAny(const std::vector<std::string>& patterns, const std::string& name);

}  // namespace ui
