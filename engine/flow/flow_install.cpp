// Turning flow definitions into running records: repeats unrolled, use
// times and speeds for the character's clone value and the sub-step count,
// the per-kind start values and the command animations' schedule.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>

#include "content/ed_flow.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "engine/commands/cmd_table.h"
#include "engine/objects/chara.h"
#include "engine/objects/object.h"
#include "engine/state/game_state.h"
#include "project/database.h"
#include "project/frame_tables.h"

namespace {

int32_t ClampToInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

constexpr size_t kMaxUnrolled = 65536;
// Copies made by one unrolling at most: a list whose repeats nest without
// end stops copying there (its remaining repeats are only removed).
constexpr int64_t kUnrollBudget = int64_t{1} << 24;

bool IsRepeat(const cEdCmd& c) {
  return (c.m_nCategory == kCmdCategoryAction && c.m_nKind == kCmdLoop) ||
         (c.m_nCategory == kCmdCategoryItem && c.m_nKind == kCmdLoop - kItemCmdKindOffset);
}

// The length of an animation in frames: its frame times x 6 up to its
// first control frame.
int32_t AnimeFrames(int32_t anime) {
  const cDbAnime& a = CheckedAt(g_Database.m_Anime, anime);
  int64_t sum = 0;
  for (const cDbAnimeFrame& f : a.m_Frames) {
    if (f.m_nPicture < 0) break;
    sum += int64_t{f.m_nDuration} * 6;
  }
  return ClampToInt32(sum);
}

int32_t CmdAnimeOf(const cEdCmd& c) {
  if (c.m_wAnime == 0) return 0;
  if (c.m_pMove && !c.m_pMove->m_bRunAnime) return 0;
  return c.m_wAnime;
}

// The steps of a scheduled command animation from its Anime entry, the
// first locked step held the longer, started and advanced past the frames
// it skips.  Without the step lists built there is nothing to play.
void LoadCmdAnime(cCmdAnime& a) {
  if (a.nAnime < 0 || static_cast<size_t>(a.nAnime) >= g_AnimeFrameTables.size()) return;
  std::vector<std::vector<cAnimStep>> table(1);
  bool held = false;
  for (const ANIMSTEP& s : g_AnimeFrameTables[static_cast<size_t>(a.nAnime)]) {
    cAnimStep step{s.nPicture, s.nDuration, s.bLock};
    if (!held && s.bLock != 0 && s.nPicture >= 0 && a.nHoldExtra > 0) {
      step.nTime =
          static_cast<int32_t>(std::min<int64_t>(int64_t{step.nTime} + a.nHoldExtra, INT32_MAX));
      held = true;
    }
    table[0].push_back(step);
  }
  a.seq.SetTable(&table);
  a.seq.Start(0, 1);
  for (int32_t i = 0; i < a.nSkip; ++i) a.seq.Tick();
}

void BuildAnimeLinks(cRunFlow& run) {
  run.m_vAnimeLink.clear();
  const int32_t n = FrameScale();
  for (size_t k = 0; k < run.m_vCmd.size(); ++k) {
    const cEdCmd& cmd = *run.m_vCmd[k].m_lpCmd;
    const int32_t anime = CmdAnimeOf(cmd);
    if (anime == 0) continue;
    const int64_t l = AnimeFrames(anime);
    const int64_t f0 = l * n;
    int64_t f = f0;
    int64_t e = 0;
    for (size_t j = 0; j < k; ++j)
      if (!run.m_vCmd[j].m_lpCmd->m_bNoWait) e += run.m_vCmd[j].m_nUseTime;
    for (size_t j = k; j-- > 0 && f > 0;)
      if (!run.m_vCmd[j].m_lpCmd->m_bNoWait) f -= run.m_vCmd[j].m_nUseTime;
    cAnimeLink link;
    link.sAnime = static_cast<int16_t>(anime);
    if (f <= 0) {
      link.nStep = ClampToInt32(e - f0);
      link.sShown = static_cast<int16_t>(l);
    } else {
      const int64_t skip = std::min(n > 0 ? f / n : l, l);
      link.sSkip = static_cast<int16_t>(skip);
      link.sShown = static_cast<int16_t>(l - skip);
    }
    link.nStep2 = link.nStep;
    link.sTime6 = static_cast<int16_t>(run.m_vCmd[k].m_sDuration * 6);
    link.bHold = (cmd.m_nKind == kCmdJump || cmd.m_nKind == kCmdSword) ? 0 : 1;
    run.m_vAnimeLink.push_back(link);
  }
}

}  // namespace

void ExpandRepeats(std::vector<cEdCmd>& cmds) {
  // A list without repeats within the cap stays as it is.
  if (cmds.size() <= kMaxUnrolled && std::none_of(cmds.begin(), cmds.end(), IsRepeat)) return;
  std::vector<cEdCmd> out;
  std::deque<cEdCmd> rest(std::make_move_iterator(cmds.begin()),
                          std::make_move_iterator(cmds.end()));
  int64_t budget = kUnrollBudget;
  while (!rest.empty()) {
    if (!IsRepeat(rest.front())) {
      out.push_back(std::move(rest.front()));
      rest.pop_front();
      continue;
    }
    const cEdCmd rep = std::move(rest.front());
    rest.pop_front();
    const int32_t count = std::max(rep.Param(0), 1);
    const int32_t len = rep.Param(1);
    std::vector<cEdCmd> body;
    for (int32_t i = 0; i < len && !rest.empty(); ++i) {
      body.push_back(std::move(rest.front()));
      rest.pop_front();
    }
    if (body.empty()) continue;
    // The list is clipped at its end at the cap: the tail goes first, then
    // the copies past the cap.
    const size_t room = kMaxUnrolled - std::min(out.size(), kMaxUnrolled);
    int64_t copies = int64_t{count} * static_cast<int64_t>(body.size());
    if (budget <= 0) copies = static_cast<int64_t>(body.size());
    copies = std::min<int64_t>(copies, static_cast<int64_t>(room));
    budget -= copies;
    while (!rest.empty() && rest.size() + static_cast<size_t>(copies) > room) rest.pop_back();
    for (int64_t i = copies; i-- > 0;)
      rest.push_front(body[static_cast<size_t>(i % static_cast<int64_t>(body.size()))]);
  }
  if (out.size() > kMaxUnrolled) out.resize(kMaxUnrolled);
  cmds = std::move(out);
}

void ExpandFlowRepeats(cEdFlow& flow) {
  ExpandRepeats(flow.m_Cmds);
  for (cEdCmd& c : flow.m_Cmds)
    for (cEdFlow& f : c.m_Flows) ExpandFlowRepeats(f);
}

void CalcMoveTime(cRunCmd& run, const cEdMove& move, int32_t clone) {
  const double dist = move.GetDistance(clone);
  if (move.m_nTiming == 1) {
    if (run.m_nUseTime == 0) return;
    run.m_dSpeed = dist / run.m_nUseTime;
  } else if (move.m_nTiming == 2) {
    if (run.m_dSpeed == 0) return;
    int32_t t = DoubleToInt32(dist / run.m_dSpeed);
    if (!g_lpSceneGame->m_Rules.bNegativeTimes && t < 0) t = ClampToInt32(-int64_t{t});
    run.m_nUseTime = t;
  }
}

void cChara::InstallFlows(const std::vector<cEdFlow>& defs, int32_t add, int32_t at) {
  InstallFlowList(std::vector<cEdFlow>(defs), add, at);  // may be this character's own list
}

void cChara::InstallOwnFlows() {
  std::vector<cEdFlow> defs = std::move(m_Def.m_Flows);
  m_Def.m_Flows.clear();
  InstallFlowList(std::move(defs), 0, -1);
}

void cChara::InstallFlowList(std::vector<cEdFlow> defs, int32_t add, int32_t at) {
  for (cEdFlow& f : defs) ExpandFlowRepeats(f);
  const size_t count = defs.size();
  size_t first = 0;
  if (add == 0) {
    m_vFlow.Set(std::move(defs));
    // Records made in place: no prototype to build and copy.
    m_vRunFlow.clear();
    m_vRunFlow.resize(count);
  } else if (at < 0 || static_cast<size_t>(at) >= m_vFlow.size()) {
    std::vector<cEdFlow>& flows = m_vFlow.Own();
    first = flows.size();
    for (cEdFlow& f : defs) flows.push_back(std::move(f));
    m_vRunFlow.resize(flows.size());
  } else {
    std::vector<cEdFlow>& flows = m_vFlow.Own();
    first = static_cast<size_t>(at);
    flows.insert(flows.begin() + at, std::make_move_iterator(defs.begin()),
                 std::make_move_iterator(defs.end()));
    m_vRunFlow.insert(m_vRunFlow.begin() + at, count, cRunFlow());
  }
  BuildRunFlows(first, count, add);
}

void cChara::InstallSharedFlows(std::shared_ptr<std::vector<cEdFlow>> flows) {
  const size_t count = flows->size();
  m_vFlow.Share(std::move(flows));
  m_vRunFlow.clear();
  m_vRunFlow.resize(count);
  BuildRunFlows(0, count, 0);
}

void cChara::BuildRunFlows(size_t first, size_t count, int32_t add) {
  const int64_t n = FrameScale();
  for (size_t j = 0; j < count; ++j) {
    const size_t i = first + j;
    cRunFlow& run = m_vRunFlow[i];
    const cEdFlow& def = m_vFlow[i];
    run.m_nIndex = static_cast<int32_t>(i);
    run.m_lpFlow = &def;
    run.m_nSerial = m_nFlowSerial++;
    run.m_vKeyCond.clear();
    run.m_vKeyCond.reserve(def.m_KeyConds.size());
    for (const cEdKeyCond& k : def.m_KeyConds) run.m_vKeyCond.push_back(&k);
    run.m_vCmd.clear();
    run.m_vCmd.resize(def.m_Cmds.size());
    for (size_t k = 0; k < def.m_Cmds.size(); ++k) {
      cRunCmd& rc = run.m_vCmd[k];
      const cEdCmd& cmd = def.m_Cmds[k];
      rc.m_lpCmd = &cmd;
      rc.m_sDuration = cmd.m_sDuration;
      const int64_t tenths = int64_t{cmd.m_sDuration} + int64_t{cmd.m_sDurationStep} * m_sClone;
      rc.m_nUseTime = static_cast<int32_t>(static_cast<uint32_t>(tenths * n * 6));
      if (cmd.m_pMove) {
        const cEdMove& mv = *cmd.m_pMove;
        rc.m_dSpeed = (mv.m_sSpeed + static_cast<double>(mv.m_sSpeedStep) * m_sClone) * 0.1 / n;
        if (mv.m_bAccel) rc.m_dSpeed2 = mv.m_wAccel * 0.1 / n;
        rc.m_cMoveKind = mv.m_nDirection;
      }
      if (cmd.m_nCategory == kCmdCategoryAction && cmd.m_nKind < kCmdKindCount) {
        const CmdStartFn fn = CmdStartTable[cmd.m_nKind];
        if (fn != nullptr) fn(rc, *this);
      }
    }
    if (add != 0) run.m_bKeyArmed = def.m_bKeyHold ? 0 : 1;
    BuildAnimeLinks(run);
  }
  // Records built for the whole list are linked already; records added
  // among others move those after them.
  if (first != 0 || count != m_vRunFlow.size() || count != m_vFlow.size()) RelinkFlows();
}

std::vector<cEdFlow>& cChara::OwnFlows() {
  const bool shared = m_vFlow.IsShared();
  std::vector<cEdFlow>& flows = m_vFlow.Own();
  if (shared) RelinkFlows();
  return flows;
}

cEdCmd& cChara::OwnCmd(cRunCmd& run) {
  bool mine = false;
  for (const cRunFlow& f : m_vRunFlow)
    for (const cRunCmd& c : f.m_vCmd) mine = mine || &c == &run;
  // A record of this character points into the list just made its own.
  if (mine) OwnFlows();
  return const_cast<cEdCmd&>(*run.m_lpCmd);
}

void cChara::RelinkFlows() {
  const size_t count = std::min(m_vFlow.size(), m_vRunFlow.size());
  for (size_t i = 0; i < count; ++i) {
    cRunFlow& run = m_vRunFlow[i];
    const cEdFlow& def = m_vFlow[i];
    run.m_nIndex = static_cast<int32_t>(i);
    run.m_lpFlow = &def;
    run.m_vKeyCond.clear();
    for (const cEdKeyCond& k : def.m_KeyConds) run.m_vKeyCond.push_back(&k);
    for (size_t k = 0; k < run.m_vCmd.size(); ++k)
      run.m_vCmd[k].m_lpCmd = k < def.m_Cmds.size() ? &def.m_Cmds[k] : nullptr;
  }
}

void cChara::RemoveCmdAnimes(int32_t serial) {
  m_AnimeList.remove_if([serial](const cCmdAnime& a) { return a.nSerial == serial; });
}

void cChara::PauseCmdAnimes(int32_t serial) {
  for (auto it = m_AnimeList.begin(); it != m_AnimeList.end();) {
    if (it->nSerial != serial) {
      ++it;
    } else if (it->nRemain + it->nRepeat <= 0) {  // 32-bit, wrapping
      it = m_AnimeList.erase(it);
    } else {
      it->bPaused = 1;
      ++it;
    }
  }
}

void cChara::ResumeCmdAnimes(int32_t serial) {
  for (cCmdAnime& a : m_AnimeList)
    if (a.nSerial == serial) a.bPaused = 0;
}

void cChara::StopFlow(int32_t n) {
  if (n < 0 || static_cast<size_t>(n) >= m_vRunFlow.size()) return;
  cRunFlow& run = m_vRunFlow[static_cast<size_t>(n)];
  run.End(*this);
  RemoveCmdAnimes(run.m_nSerial);
  if (static_cast<size_t>(n) < m_vFlow.size()) {
    std::vector<cEdFlow>& flows = m_vFlow.Own();
    flows.erase(flows.begin() + n);
  }
  m_vRunFlow.erase(m_vRunFlow.begin() + n);
  RelinkFlows();
}

int32_t cChara::RemoveFlows(int32_t group) {
  if (group == 0) {
    for (cRunFlow& run : m_vRunFlow) run.End(*this);
    m_vFlow.clear();
    m_vRunFlow.clear();
    m_AnimeList.clear();
    return 0;
  }
  int32_t firstRemoved = -1;
  for (size_t i = 0; i < m_vRunFlow.size();) {
    cRunFlow& run = m_vRunFlow[i];
    if (run.m_lpFlow == nullptr || run.m_lpFlow->m_nId != group) {
      ++i;
      continue;
    }
    if (firstRemoved < 0) firstRemoved = static_cast<int32_t>(i);
    run.End(*this);
    RemoveCmdAnimes(run.m_nSerial);
    std::vector<cEdFlow>& flows = m_vFlow.Own();
    flows.erase(flows.begin() + static_cast<std::ptrdiff_t>(i));
    m_vRunFlow.erase(m_vRunFlow.begin() + static_cast<std::ptrdiff_t>(i));
    RelinkFlows();
  }
  RelinkFlows();
  return firstRemoved;
}

void cChara::CopyRunFlows(const cChara& other) {
  m_vRunFlow = other.m_vRunFlow;
  RelinkFlows();
}

void cChara::StartCmdAnimes() {
  for (cRunFlow& run : m_vRunFlow) {
    if (!run.m_bRunning || run.m_bPaused) continue;
    for (const cAnimeLink& link : run.m_vAnimeLink) {
      if (link.nStep != run.m_nSteps) continue;
      cCmdAnime a;
      a.nAnime = link.sAnime;
      a.nSerial = run.m_nSerial;
      a.nSkip = link.sSkip;
      a.nLength = link.sShown;
      if (link.sTime6 > 1 && link.bHold) a.nHoldExtra = link.sTime6 - 1;
      a.nRemain = a.nLength;
      a.bCmdLinked = 1;
      LoadCmdAnime(a);
      m_AnimeList.push_back(std::move(a));
    }
  }
}
