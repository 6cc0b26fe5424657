// The upgrade ladder of commands read from files before the current
// version: parameters added, moved or renumbered as the kinds grew.  Item
// commands run the same steps on their own numbers (item kind = action
// kind - 15), so every step names the action kind it applies to.
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "content/ed_cmd.h"

namespace {

class cParams {
 public:
  explicit cParams(std::vector<int32_t>& params) : p_(params) {}

  // A parameter the file does not hold reads as 0 ...
  int32_t Get(size_t i) const { return i < p_.size() ? p_[i] : 0; }
  // ... and is appended (with zeros before it) when a step sets it.
  int32_t& At(size_t i) {
    if (i >= p_.size()) p_.resize(i + 1, 0);
    return p_[i];
  }
  void Resize(size_t n) { p_.resize(n, 0); }
  // Resizes to n, moves entries i and up one place higher (the last is
  // lost) and sets entry i.
  void Insert(size_t n, size_t i, int32_t value) {
    p_.resize(n, 0);
    if (i >= n) return;
    for (size_t j = n - 1; j > i; --j) p_[j] = p_[j - 1];
    p_[i] = value;
  }
  void Clear() { p_.clear(); }

 private:
  std::vector<int32_t>& p_;
};

// "ステータスの操作": status numbers above t moved one place for owners
// other than the system (2 in those versions).
void RenumberStatus(cParams& p, int32_t t) {
  if (p.Get(0) == 0 && p.Get(3) != 2 && p.Get(4) > t) ++p.At(4);
  if (p.Get(6) == 2 && p.Get(12) != 2 && p.Get(13) > t) ++p.At(13);
}

}  // namespace

void cEdCmd::Upgrade(int32_t v) {
  cParams p(m_Params);
  const bool action = m_nCategory == kCmdCategoryAction;
  // The action kind this command stands for, as numbered now.
  const auto is = [this](int32_t kind) { return ActionKindOf(m_nCategory, m_nKind) == kind; };
  // Kinds as numbered before step 20 moved 24 and up one place.
  constexpr int32_t kOldPicture = 31, kOldBgm = 35, kOldCharaEffect = 29, kOldScrEffect = 30,
                    kOldChangeGraphic = 25, kOldArrange = 37;

  if (v < 145 && is(kCmdStageClear)) p.Resize(9);
  if (v < 166 && is(kOldBgm)) {
    p.Resize(2);
    p.At(1) = 1;
  }
  if (v < 168 && is(kCmdStatusOp)) RenumberStatus(p, 9);
  if (v < 189 && is(kCmdSetTarget)) p.Insert(16, 2, 0);
  if (v < 194 && is(kOldPicture)) p.Insert(15, 6, 1);
  if (v < 195 && (is(kOldCharaEffect) || is(kOldScrEffect))) p.Insert(3, 1, 0);
  if (v < 203) {
    if (action && (m_nKind == kCmdCharaSummon || m_nKind == kCmdItemSummon)) p.Clear();
    if (action && m_nKind == kCmdFlowOp) p.Resize(4);
    if (is(kCmdStatusOp)) RenumberStatus(p, 4);
  }
  if (v < 210 && is(kCmdStatusOp2) && p.Get(0) != 2 && p.Get(1) > 5) ++p.At(1);
  if (v < 219 && is(kOldChangeGraphic) && p.Get(0) == 3) p.At(1) = std::min(p.Get(1) + 1, 119);
  if (v < 220 && action && m_nKind == kCmdShot && m_pShot)
    m_pShot->m_wGraphic = static_cast<uint16_t>(std::min(m_pShot->m_wGraphic + 1, 119));
  if (v < 514 && action && m_nKind == kCmdRushMove && m_pMove) {
    m_pMove->m_sAngle = 0;
    m_pMove->m_sAngleStep = 0;
    m_pMove->m_bMirrorAngle = 1;
  }
  if (v < 545) {
    if (is(kCmdMessage)) {
      p.Resize(18);
      p.At(10) = 1;
    }
    if (is(kOldPicture)) {
      p.Resize(15);
      p.At(11) = 0;
    }
  }
  if (v < 546 && is(kCmdMessage)) p.At(10) = p.Get(0) == 0 || p.Get(0) == 7 ? 1 : 0;
  if (v < 547) {
    if (is(kCmdMessage)) {
      p.Resize(18);
      const int32_t values[] = {0, 0, 0, 1, 0};
      for (size_t i = 0; i < std::size(values); ++i) p.At(11 + i) = values[i];
    }
    if (is(kOldPicture)) {
      p.Resize(15);
      p.At(12) = 0;
      p.At(13) = 0;
    }
  }
  if (v < 556 && is(kCmdMessage)) {
    p.Resize(18);
    p.At(16) = 1;
  }
  if (v < 722 && is(kCmdStageClear) && p.Get(0) > 1) ++p.At(0);
  if (v < 723) {
    if (is(kCmdMessage)) {
      p.Resize(18);
      p.At(17) = 0;
    }
    if (is(kOldPicture)) {
      p.Resize(15);
      p.At(14) = 0;
    }
  }
  if (v < 726 && is(kOldArrange)) {
    p.Resize(5);
    p.At(0) = 11;
  }
  if (v < 727 && is(kOldArrange) && p.Get(0) == 11) {
    // Each threshold reached moves the parameter number one place.
    for (int32_t threshold : {2, 3, 4, 14, 15, 16, 17})
      if (p.Get(1) >= threshold) ++p.At(1);
  }
  if (v < 734 && ActionKindOf(m_nCategory, m_nKind) >= kCmdVanish) {
    ++m_nKind;  // "消滅" came in as kind 24
    if (is(kCmdArrange) && p.Get(0) > 23) ++p.At(0);
  }
  if (v < 747 && is(kCmdSetTarget)) {
    p.Resize(16);
    p.At(10) = 0;
    p.At(11) = 1;
    p.At(14) = 0;
  }
  if (v < 760 && action && m_nKind == kCmdFlowOp) {
    p.Resize(4);
    p.At(3) = 0;
  }
  if (v < 764 && action && m_nKind == kCmdFlowOp) {
    NewCondList();
    m_pCondList->m_bEnabled = 0;
  }
  if (v < 767) {
    // Targets 2 to 4 came in.
    if (action && m_nKind == kCmdTurn && p.Get(0) > 3) p.At(0) += 6;
    if (is(kCmdWarp) && m_pMove && m_pMove->m_nGivenBy > 1) m_pMove->m_nGivenBy += 3;
    if (is(kCmdSetTarget)) p.Insert(16, 0, 0);
    if (is(kCmdStatusOp)) {
      if (p.Get(0) == 0 && p.Get(3) > 1) p.At(3) += 3;
      if (p.Get(6) == 2 && p.Get(12) > 1) p.At(12) += 3;
    }
    if (is(kCmdStatusOp2) && p.Get(0) > 1) p.At(0) += 3;
  }
}
