// Counts pixels of dumped frames, for the script tests that compare
// pictures by region rather than by a hash of the whole frame.
//
//   picture_check count FILE RRGGBB X,Y,W,H...  pixels of that colour in
//                                               each rectangle
//   picture_check other FILE RRGGBB X,Y,W,H...  pixels of any other colour
//   picture_check pixel FILE X,Y              the colour of one pixel
//   picture_check golden FILE DIR NAME [X,Y,W,H]
//                                             the picture (or the part of
//                                             it in the rectangle) against
//                                             DIR/NAME.png and NAME.hash:
//                                             exits 1 naming the difference
//                                             and writes NAME.actual.png
//   picture_check diff A B [X,Y,W,H]...       pixels that differ: first the
//                                             number outside every
//                                             rectangle, then the number
//                                             inside each rectangle (a pixel
//                                             counts in the first that holds
//                                             it)
//
// Colours are written RRGGBB in hexadecimal; rectangles are clipped to the
// picture.  Prints one number (or colour) a line; exits 2 on bad arguments
// or a file that cannot be read.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "media/draw/bmp_reader.h"
#include "tests/media/golden_compare.h"

namespace {

struct CheckRect {
  int64_t x = 0, y = 0, w = 0, h = 0;
  bool Holds(int64_t px, int64_t py) const {
    return px >= x && px < x + w && py >= y && py < y + h;
  }
};

bool ParseNumbers(const std::string& text, std::vector<int64_t>& out) {
  out.clear();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    if (part.empty() || part.size() > 6) return false;
    int64_t v = 0;
    for (char c : part) {
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    out.push_back(v);
    start = end + 1;
  }
  return true;
}

bool ParseRect(const std::string& text, CheckRect& r) {
  std::vector<int64_t> v;
  if (!ParseNumbers(text, v) || v.size() != 4) return false;
  r = CheckRect{v[0], v[1], v[2], v[3]};
  return true;
}

bool ParseColour(const std::string& text, uint32_t& rgb) {
  if (text.size() != 6) return false;
  rgb = 0;
  for (char c : text) {
    uint32_t d = 0;
    if (c >= '0' && c <= '9') d = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') d = static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') d = static_cast<uint32_t>(c - 'A' + 10);
    else return false;
    rgb = rgb << 4 | d;
  }
  return true;
}

bool Load(const std::string& file, BmpImage& image) {
  if (LoadBmpFile(file, image) == BmpError::kNone) return true;
  std::fprintf(stderr, "picture_check: cannot read %s\n", file.c_str());
  return false;
}

uint32_t Rgb(const BmpImage& image, int64_t x, int64_t y) {
  return image.pixels[static_cast<size_t>(y * image.nWidth + x)] & 0xFFFFFFu;
}

// Pixels in `r` whose colour is (`same`) or is not (!`same`) `rgb`.
int64_t CountColour(const BmpImage& image, const CheckRect& r, uint32_t rgb, bool same) {
  int64_t n = 0;
  for (int64_t y = r.y; y < r.y + r.h && y < image.nHeight; ++y)
    for (int64_t x = r.x; x < r.x + r.w && x < image.nWidth; ++x)
      if ((Rgb(image, x, y) == rgb) == same) ++n;
  return n;
}

int Usage() {
  std::fprintf(stderr,
               "usage: picture_check count|other FILE RRGGBB X,Y,W,H...\n"
               "       picture_check pixel FILE X,Y\n"
               "       picture_check golden FILE DIR NAME [X,Y,W,H]\n"
               "       picture_check diff A B [X,Y,W,H]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 3) return Usage();
  const std::string& what = args[0];
  BmpImage a;
  if (what == "count" || what == "other") {
    uint32_t rgb = 0;
    if (!ParseColour(args[2], rgb)) return Usage();
    std::vector<CheckRect> rects(args.size() - 3);
    for (size_t i = 3; i < args.size(); ++i)
      if (!ParseRect(args[i], rects[i - 3])) return Usage();
    if (!Load(args[1], a)) return 2;
    for (const CheckRect& r : rects)
      std::printf("%lld\n", static_cast<long long>(CountColour(a, r, rgb, what == "count")));
    return 0;
  }
  if (what == "pixel") {
    std::vector<int64_t> v;
    if (args.size() != 3 || !ParseNumbers(args[2], v) || v.size() != 2) return Usage();
    if (!Load(args[1], a)) return 2;
    if (v[0] >= a.nWidth || v[1] >= a.nHeight) return Usage();
    std::printf("%06x\n", Rgb(a, v[0], v[1]));
    return 0;
  }
  if (what == "golden") {
    if (args.size() != 4 && args.size() != 5) return Usage();
    if (!Load(args[1], a)) return 2;
    CheckRect r{0, 0, a.nWidth, a.nHeight};
    if (args.size() == 5 && !ParseRect(args[4], r)) return Usage();
    if (r.x + r.w > a.nWidth || r.y + r.h > a.nHeight || r.w < 1 || r.h < 1) return Usage();
    std::vector<uint32_t> part;
    for (int64_t y = r.y; y < r.y + r.h; ++y)
      for (int64_t x = r.x; x < r.x + r.w; ++x) part.push_back(0xFF000000u | Rgb(a, x, y));
    const GoldenOutcome outcome = CompareWithGolden(args[2], args[3], part,
                                                    static_cast<int32_t>(r.w),
                                                    static_cast<int32_t>(r.h));
    if (outcome.bSame && !outcome.bWritten) return 0;
    std::fprintf(outcome.bSame ? stdout : stderr, "%s\n", outcome.strMessage.c_str());
    return outcome.bSame ? 0 : 1;
  }
  if (what != "diff") return Usage();
  std::vector<CheckRect> rects(args.size() - 3);
  for (size_t i = 3; i < args.size(); ++i)
    if (!ParseRect(args[i], rects[i - 3])) return Usage();
  BmpImage b;
  if (!Load(args[1], a) || !Load(args[2], b)) return 2;
  if (a.nWidth != b.nWidth || a.nHeight != b.nHeight) {
    std::fprintf(stderr, "picture_check: the pictures differ in size\n");
    return 2;
  }
  std::vector<int64_t> counts(rects.size() + 1, 0);
  for (int64_t y = 0; y < a.nHeight; ++y) {
    for (int64_t x = 0; x < a.nWidth; ++x) {
      if (Rgb(a, x, y) == Rgb(b, x, y)) continue;
      size_t slot = 0;
      for (size_t i = 0; i < rects.size() && slot == 0; ++i)
        if (rects[i].Holds(x, y)) slot = i + 1;
      ++counts[slot];
    }
  }
  for (int64_t n : counts) std::printf("%lld\n", static_cast<long long>(n));
  return 0;
}
