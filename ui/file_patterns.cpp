#include "ui/file_patterns.h"

#include <cstdint>

#include "ui/ui_text.h"

namespace ui {
namespace {

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  return s.substr(a, b - a);
}

// Characters of a CP932 name, folded: A-Z to a-z, full-width Ａ-Ｚ to ａ-ｚ.
std::vector<uint32_t> Folded(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const int32_t n = CharBytes(s, i);
    uint32_t c = static_cast<unsigned char>(s[i]);
    if (n == 2) c = (c << 8) | static_cast<unsigned char>(s[i + 1]);
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (c >= 0x8260 && c <= 0x8279) c += 0x21;
    out.push_back(c);
    i += static_cast<size_t>(n);
  }
  return out;
}

}  // namespace

std::vector<std::string> SplitPatterns(const std::string& list) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t semi = list.find(';', start);
    const std::string p =
        Trim(list.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
    if (!p.empty()) out.push_back(p);
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  return out;
}

std::vector<FileFilter> ParseFilters(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start < filter.size()) {
    const size_t nul = filter.find('\0', start);
    const std::string part =
        filter.substr(start, nul == std::string::npos ? std::string::npos : nul - start);
    if (part.empty()) break;  // the empty string ends the list
    parts.push_back(part);
    if (nul == std::string::npos) break;
    start = nul + 1;
  }
  std::vector<FileFilter> out;
  for (size_t i = 0; i < parts.size(); i += 2) {
    FileFilter f;
    f.description = parts[i];
    if (i + 1 < parts.size()) {
      f.patterns = SplitPatterns(parts[i + 1]);
    } else {
      const size_t open = f.description.find('(');
      const size_t close = f.description.rfind(')');
      if (open != std::string::npos && close != std::string::npos && close > open)
        f.patterns = SplitPatterns(f.description.substr(open + 1, close - open - 1));
    }
    out.push_back(f);
  }
  return out;
}

bool HasWildcard(const std::string& name) {
  for (size_t i = 0; i < name.size(); i += static_cast<size_t>(CharBytes(name, i)))
    if (name[i] == '*' || name[i] == '?') return true;
  return false;
}

bool MatchPattern(const std::string& pattern, const std::string& name) {
  if (pattern == "*" || pattern == "*.*") return true;
  const std::vector<uint32_t> p = Folded(pattern), n = Folded(name);
  // Greedy match with one back-track point for the last '*'.
  size_t pi = 0, ni = 0, star = std::string::npos, mark = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

bool MatchAny(const std::vector<std::string>& patterns, const std::string& name) {
  if (patterns.empty()) return true;
  for (const std::string& p : patterns)
    if (MatchPattern(p, name)) return true;
  return false;
}

}  // namespace ui
