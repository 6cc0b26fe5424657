#include "engine/flow/formula.h"

#include <algorithm>
#include <vector>

#include "content/ed_stage.h"
#include "core/checked.h"
#include "core/msgbox.h"
#include "core/numeric.h"
#include "core/random.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "engine/state/game_state.h"
#include "platform/cp932_literal.h"
#include "project/save_data.h"
#include "project/system_data.h"

int32_t bCodeError = 0;

namespace {

// The keyword lists; a keyword's number is its index.
const char* const kObjects[] = {"my", "tg", "tg1", "tg2", "tg3", "tg4", "pl", "sys"};
constexpr int32_t kObjectCount = 8;
constexpr int32_t kObjectSys = 7;
const char kScopes[] = {'C', 'S'};
constexpr int32_t kScopeCount = 2;
const char* const kStatuses[] = {"v1",    "v2",  "v3",  "v4",   "v5",   "v6",   "v7",   "v8",
                                 "hp",    "sp",  "mhp", "msp",  "cid",  "z",    "mark", "sight",
                                 "power", "imp", "def", "impd", "stop", "getsc"};
constexpr int32_t kStatusKeywords = 22;
const char* const kSystems[] = {"time", "scrlx", "scrly", "score", "life"};
constexpr int32_t kSystemKeywords = 5;
const char* const kOperators[] = {"=", "+", "-", "*", "/", "%"};
const int32_t kOperatorLevel[] = {2, 1, 1, 0, 0, 0};
constexpr int32_t kOperatorCount = 6;
const char* const kFunctionRand = "rand";

constexpr int32_t kStatusHp = 8;
constexpr int32_t kStatusSp = 9;
constexpr int32_t kStatusMaxHp = 10;
constexpr int32_t kStatusMaxSp = 11;
constexpr int32_t kStatusSight = 15;
constexpr int32_t kSystemScrollX = 1;
constexpr int32_t kSystemScrollY = 2;
static_assert(sizeof(kObjects) / sizeof(kObjects[0]) == kObjectCount);
static_assert(sizeof(kStatuses) / sizeof(kStatuses[0]) == kStatusKeywords);
static_assert(sizeof(kSystems) / sizeof(kSystems[0]) == kSystemKeywords);
static_assert(kStatusSp == kStatusHp + 1 && kStatusMaxSp == kStatusMaxHp + 1);

// The whole line being run, for the division message.
std::string g_CodeText;

int32_t Fail() {
  bCodeError = 1;
  return 0;
}

int32_t FailBox(const std::string& text) {
  ErrorBox(text);
  return Fail();
}

template <size_t N>
int32_t Find(const char* const (&list)[N], const std::string& word) {
  for (size_t i = 0; i < N; ++i)
    if (word == list[i]) return static_cast<int32_t>(i);
  return -1;
}

// Leading decimal digits with a sign; 0 without any; saturated at 32 bits.
int32_t ParseDecimal(const std::string& s, size_t from) {
  size_t i = from;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int64_t v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    v = v * 10 + (s[i] - '0');
    if (v > int64_t{INT32_MAX} + 1) v = int64_t{INT32_MAX} + 1;
  }
  if (negative) v = -v;
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

int32_t ReadWidth(const void* p, int32_t width) {
  if (width == 0) return *static_cast<const int8_t*>(p);
  if (width == 2) return *static_cast<const int16_t*>(p);
  return *static_cast<const int32_t*>(p);
}

void WriteWidth(void* p, int32_t width, int32_t v) {
  if (width == 0)
    *static_cast<int8_t*>(p) = static_cast<int8_t>(v);
  else if (width == 2)
    *static_cast<int16_t*>(p) = static_cast<int16_t>(v);
  else
    *static_cast<int32_t*>(p) = v;
}

// The element of a status keyword of `c`.
CODEOPERAND StatusOperand(int32_t n, cChara& c) {
  cEdChara& d = c.m_Def;
  CODEOPERAND e(2, 0, nullptr);
  e.nStatus = n;
  e.pOwner = &c;
  auto set = [&e](void* p, int32_t width, int32_t lo, int32_t hi) {
    e.pDest = p;
    e.nWidth = width;
    e.nMin = lo;
    e.nMax = hi;
  };
  if (n < 8) {
    set(&CheckedAt(c.m_vVar, n + 1), 4, -999999, 999999);
  } else {
    switch (n) {
      case 8:
        set(&c.m_nHp, 4, 0, d.m_nMaxHp);
        break;
      case 9:
        set(&c.m_nSp, 4, 0, d.m_nMaxSp);
        break;
      case 10:
        set(&d.m_nMaxHp, 4, 1, 999999);
        break;
      case 11:
        set(&d.m_nMaxSp, 4, 1, 999999);
        break;
      case 12:
        set(&d.m_nCharaId, 0, 0, 99);
        break;
      case 13:
        set(&d.m_nZ, 0, 0, 7);
        break;
      case 14:
        set(&d.m_sSymbol, 2, 0, 119);
        break;
      case 15:
        set(&d.m_nViewRange, 0, 0, 40);
        break;
      case 16:
        set(&d.m_nRamPower, 4, -999999, 999999);
        break;
      case 17:
        set(&d.m_cRamImpact, 0, -20, 20);
        break;
      case 18:
        set(&d.m_nDefence, 4, 0, 999999);
        break;
      case 19:
        set(&d.m_nImpactResist, 0, 0, 20);
        break;
      case 20:
        set(&d.m_sStopEase, 2, 0, 200);
        break;
      case 21:
        set(&d.m_nScore, 4, -999999, 999999);
        break;
      default:
        DebugErrorBoxF("%s", "ステータスの識別エラー（未定義？）"_sj);
        Fail();
        return e;
    }
  }
  e.nValue = ReadWidth(e.pDest, e.nWidth);
  return e;
}

CODEOPERAND SystemOperand(int32_t n) {
  cGameState& game = *g_lpSceneGame;
  CODEOPERAND e(3, 0, nullptr);
  e.nSystem = n;
  switch (n) {
    case 0:
      e.pDest = &game.m_nTime;
      e.nMin = 0;
      e.nMax = 999;
      break;
    case 1:
      e.pDest = &g_Stage.m_nXAutoSpeed;
      e.nMin = -480;
      e.nMax = 480;
      break;
    case 2:
      e.pDest = &g_Stage.m_nYAutoSpeed;
      e.nMin = -480;
      e.nMax = 480;
      break;
    case 3:
      e.pDest = &g_SaveData.nStageScore;
      e.nMin = 0;
      e.nMax = 999999;
      break;
    case 4:
      e.pDest = &g_SaveData.nLives;
      e.nMin = 0;
      e.nMax = 99;
      if (g_SaveData.nLives == kUnlimitedLives) {
        // Unlimited lives read as 0 and stay unlimited when assigned.
        e.nMin = e.nMax = kUnlimitedLives;
        return e;
      }
      break;
    default:
      DebugErrorBoxF("%s", "ステータスの識別エラー（未定義？）"_sj);
      Fail();
      return e;
  }
  e.nValue = *static_cast<int32_t*>(e.pDest);
  return e;
}

// The character an object prefix names; null for "sys".  An unset target
// (or no hero) fails the line without a box.
bool ResolveObject(int32_t object, cChara& chara, cChara*& out) {
  static const int32_t kTargetSlot[] = {0, 0, 1, 2, 3};
  out = nullptr;
  if (object == 0) {
    out = &chara;
  } else if (object >= 1 && object <= 5) {
    out = chara.m_vTarget[kTargetSlot[object - 1]];
    if (out == nullptr) return Fail(), false;
  } else if (object == 6) {
    out = TheHero();
    if (out == nullptr) return Fail(), false;
  } else if (object != kObjectSys) {
    FailBox("オブジェクトの設定エラー!"_sj);
    return false;
  }
  return true;
}

// Classifies a completed word; false after an error.
bool Classify(const std::string& word, int32_t object, cChara& chara,
              std::vector<CODEOPERAND>& out) {
  const int32_t op = Find(kOperators, word);
  if (op >= 0) {
    CODEOPERAND e(4, 0, nullptr);
    e.nOperator = op;
    out.push_back(e);
    return true;
  }
  cChara* owner = nullptr;
  if (!ResolveObject(object, chara, owner)) return false;
  for (int32_t s = 0; s < kScopeCount; ++s) {
    if (word[0] != kScopes[s]) continue;
    std::vector<int32_t>& list = s == 0 ? g_SaveData.vCommonVars : g_lpSceneGame->m_vStageVar;
    // A number the list does not hold (the common variables are as many as
    // the save data keeps) ends the line as an unset target does; only the
    // debug log shows a box.
    const int32_t n = ParseDecimal(word, 1);
    if (n < 0 || static_cast<size_t>(n) >= list.size()) {
      DebugErrorBoxF("%s", "変数の識別エラー（未定義？）"_sj);
      return Fail(), false;
    }
    int32_t& v = list[static_cast<size_t>(n)];
    out.emplace_back(1, v, &v);
    return true;
  }
  const int32_t status = Find(kStatuses, word);
  if (status >= 0) {
    // After "sys" a status names no character: the line ends as it does
    // for a target that is not set.
    if (owner == nullptr) return Fail(), false;
    out.push_back(StatusOperand(status, *owner));
    return !bCodeError;
  }
  const int32_t system = Find(kSystems, word);
  if (system >= 0) {
    out.push_back(SystemOperand(system));
    return !bCodeError;
  }
  out.emplace_back(0, ParseDecimal(word, 0), nullptr);
  return true;
}

// The side effects of an assignment to `e`.
void AfterAssign(const CODEOPERAND& e, cChara& chara) {
  cGameState& game = *g_lpSceneGame;
  if (e.nKind == 2 && e.pOwner != nullptr) {
    cChara& c = *e.pOwner;
    switch (e.nStatus) {
      case kStatusHp:
        if (&c != &chara && c.m_nHp <= 0) game.m_bStatusChanged = 1;
        break;
      case kStatusMaxHp:
        c.m_nHp = CODEOPERAND::Clamp(c.m_nHp, 1, c.m_Def.m_nMaxHp);
        break;
      case kStatusMaxSp:
        c.m_nSp = CODEOPERAND::Clamp(c.m_nSp, 1, c.m_Def.m_nMaxSp);
        break;
      case kStatusSight:
        if (c.m_nOperation == 0) {
          game.m_nViewRadius = c.m_Def.m_nViewRange * 16;
          game.CreateViewMask();
        }
        break;
      default:
        break;
    }
  }
  if (e.nKind == 3 && e.nSystem == kSystemScrollX)
    game.m_ScrollX.SetAutoScroll(g_Stage.m_nXAutoScroll, g_Stage.m_nXAutoSpeed);
  if (e.nKind == 3 && e.nSystem == kSystemScrollY)
    game.m_ScrollY.SetAutoScroll(g_Stage.m_nYAutoScroll, g_Stage.m_nYAutoSpeed);
}

// One operator on its neighbours; false after an error.
bool Apply(const CODEOPERAND& l, int32_t op, const CODEOPERAND& r, cChara& chara, int32_t& result) {
  const uint32_t a = static_cast<uint32_t>(l.nValue);
  const uint32_t b = static_cast<uint32_t>(r.nValue);
  switch (op) {
    case 0:
      if (l.pDest == nullptr) return FailBox("代入先が不正です！"_sj), false;
      result = CODEOPERAND::Clamp(r.nValue, l.nMin, l.nMax);
      WriteWidth(l.pDest, l.nWidth, result);
      AfterAssign(l, chara);
      return true;
    case 1:
      result = static_cast<int32_t>(a + b);
      return true;
    case 2:
      result = static_cast<int32_t>(a - b);
      return true;
    case 3:
      result = static_cast<int32_t>(a * b);
      return true;
    case 4:
    case 5:
      if (r.nValue == 0) {
        ErrorBox(std::string("0除算が行われました！("_sj) + g_CodeText + ")");
        return Fail(), false;
      }
      result = op == 4 ? DivInt32(l.nValue, r.nValue) : ModInt32(l.nValue, r.nValue);
      return true;
    default:
      DebugErrorBoxF("%s", "演算子のエラー（未定義？）"_sj);
      return Fail(), false;
  }
}

// Finds the ")" matching the "(" at `open`; npos when the text ends first.
size_t MatchParen(const std::string& s, size_t open) {
  int32_t level = 0;
  for (size_t j = open; j < s.size(); ++j) {
    if (s[j] == '(') ++level;
    if (s[j] == ')' && --level == 0) return j;
  }
  return std::string::npos;
}

std::string Splice(const std::string& s, size_t from, size_t to, int32_t v) {
  return s.substr(0, from) + std::to_string(v) + s.substr(to);
}

}  // namespace

int32_t CODEOPERAND::Clamp(int32_t value, int32_t lo, int32_t hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

int32_t RunCode(const std::string& text, cChara& chara) {
  bCodeError = 0;
  const int32_t hp = chara.m_nHp;
  const int32_t sp = chara.m_nSp;
  RunCodeExpand(text, chara, 0);
  if (bCodeError) return 0;
  if (chara.m_nHp != hp) chara.StartHpGauge(chara.m_nHp - hp);
  if (chara.m_nSp != sp) chara.StartSpGauge(chara.m_nSp - sp);
  return 1;
}

int32_t RunCodeExpand(const std::string& text, cChara& chara, int32_t depth) {
  if (depth == 0) g_CodeText = text;
  if (depth > kCodeNestLimit) return FailBox("\")\"が見つかりません！"_sj);
  std::string s = text;
  size_t word = 0;
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ') {
      word = ++i;
      continue;
    }
    if (s[i] != '(') {
      ++i;
      continue;
    }
    const size_t close = MatchParen(s, i);
    if (close == std::string::npos) return FailBox("\")\"が見つかりません！"_sj);
    if (i == word) {
      const int32_t v = RunCodeExpand(s.substr(i + 1, close - i - 1), chara, depth + 1);
      if (bCodeError) return 0;
      s = Splice(s, i, close + 1, v);
      i = word;
      continue;
    }
    const std::string name = s.substr(word, i - word);
    if (name != kFunctionRand) {
      ++i;
      continue;
    }
    // The arguments, split at the commas outside nested parentheses.
    std::vector<int32_t> args;
    size_t start = i + 1;
    int32_t level = 0;
    for (size_t j = i + 1; j <= close; ++j) {
      if (s[j] == '(') ++level;
      if (s[j] == ')' && j != close) --level;
      if ((s[j] == ',' && level == 0) || j == close) {
        if (j > start) {
          args.push_back(RunCodeExpand(s.substr(start, j - start), chara, depth + 1));
          if (bCodeError) return 0;
        }
        start = j + 1;
      }
    }
    if (args.size() != 2) {
      ErrorBox(std::string("関数 "_sj) + name + " の引数が不正です！"_sj);
      return Fail();
    }
    const int32_t v = RandomRange(std::min(args[0], args[1]), std::max(args[0], args[1]));
    s = Splice(s, word, close + 1, v);
    i = word;
  }
  return RunCodeEval(s, chara);
}

int32_t RunCodeEval(const std::string& text, cChara& chara) {
  std::vector<CODEOPERAND> elems;
  std::string word;
  int32_t object = 0;
  bool wordDone = false;  // a word completed since the line began or the last prefix
  int32_t last = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    const char ch = i < text.size() ? text[i] : '\0';
    if (ch == '.') {
      const int32_t n = Find(kObjects, word);
      if (n >= 0) {
        object = n;
      } else if (!wordDone) {
        ErrorBox(std::string("オブジェクト \""_sj) + word + ".\" が認識できません！"_sj);
        return Fail();
      }
      wordDone = false;
      word.clear();
      continue;
    }
    if (ch != ' ' && ch != '\0') {
      word += ch;
      continue;
    }
    if (word.empty()) continue;
    if (!Classify(word, object, chara, elems)) return Fail();
    last = elems.back().nValue;
    wordDone = true;
    object = 0;
    word.clear();
  }
  const bool oldCalc = g_SystemData.nCompat752 != 0;
  bool applied = false;
  int32_t result = 0;
  for (int32_t level = 0; level <= 2; ++level) {
    for (size_t k = 0; k < elems.size();) {
      const CODEOPERAND& e = elems[k];
      if (e.nKind != 4 || e.nOperator >= kOperatorCount || kOperatorLevel[e.nOperator] != level) {
        ++k;
        continue;
      }
      // A missing neighbour reads as an empty constant.
      const CODEOPERAND none;
      const CODEOPERAND& l = k > 0 ? elems[k - 1] : none;
      const CODEOPERAND& r = k + 1 < elems.size() ? elems[k + 1] : none;
      int32_t v = 0;
      if (!Apply(l, e.nOperator, r, chara, v)) return 0;
      result = v;
      applied = true;
      const size_t from = k > 0 ? k - 1 : k;
      const size_t to = oldCalc ? k + 1 : std::min(k + 2, elems.size());
      elems.erase(elems.begin() + from, elems.begin() + to);
      elems.insert(elems.begin() + from, CODEOPERAND(0, v, nullptr));
      k = 0;
    }
  }
  return applied ? result : last;
}
