// Which of the two faces a font's name stands for.
#include <array>
#include <string_view>

#include "platform/cp932_literal.h"
#include "platform/font_face.h"

namespace fontface {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII letters compare without regard to case; every other byte as it is
// (a trail byte of a double-byte character may look like a letter, but
// both names then hold the same lead byte before it).
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool StartsWith(std::string_view name, std::string_view prefix) {
  return name.size() >= prefix.size() && SameName(name.substr(0, prefix.size()), prefix);
}

// Fixed-pitch faces named in full.
constexpr std::array<std::string_view, 22> kFixedNames = {
    "ＭＳ ゴシック"_sj,  "ＭＳ 明朝"_sj,  "MS Gothic", "MS Mincho",   "IPAGothic",      "IPAMincho",
    "ＩＰＡゴシック"_sj, "ＩＰＡ明朝"_sj, "Terminal",  "FixedSys",    "Lucida Console", "OCRB",
    "GulimChe",       "DotumChe",   "BatangChe", "GungsuhChe",  "SimSun",         "NSimSun",
    "SimSun-PUA",     "SimHei",     "MingLiU",   "Osaka－等幅"_sj,
};

}  // namespace

FaceFile FaceFileOfName(const std::string& name) {
  std::string_view n(name.c_str());  // a C string ends at its first zero
  for (std::string_view fixed : kFixedNames)
    if (SameName(n, fixed)) return kFaceFixed;
  // Courier, Courier New and its script variants.
  if (StartsWith(n, "Courier")) return kFaceFixed;
  // HG faces: "HGP..." is proportional, "HGS..." proportional in its kana,
  // the plain "HG..." fixed.
  if (StartsWith(n, "HG") && n.size() > 2 && Lower(n[2]) != 'p' && Lower(n[2]) != 's')
    return kFaceFixed;
  return kFaceProportional;
}

}  // namespace fontface
