#include "fuzz/support/stage_mutator.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_stage.h"
#include "core/record_file.h"
#include "fuzz/support/fuzz_game.h"
#include "platform/host_files.h"

namespace fuzz {

namespace {

// Lists grow no longer than this by the mutator (a file may hold longer).
constexpr size_t kMutatorListCap = 64;
constexpr size_t kMutatorPlacedCap = 512;
constexpr size_t kMutatorValueListCap = 64;

// One list of records of the stage: its length and order can change.
struct RecordList {
  std::function<size_t()> size;
  std::function<void(size_t)> duplicate;  // inserts a copy after the element
  std::function<void(size_t)> erase;
  std::function<void(size_t, size_t)> swap;
  size_t cap = kMutatorListCap;
};

// Everything of one stage the mutator can change.  Pointers into the
// stage: gathered again after each change.
struct StageParts {
  std::vector<cRecord*> records;
  std::vector<cEdCmd*> cmds;
  std::vector<std::vector<cEdCond>*> condLists;
  std::vector<std::vector<int32_t>*> intLists;
  std::vector<std::vector<uint8_t>*> byteLists;
  std::vector<RecordList> lists;

  template <class T>
  void AddList(std::vector<T>& v, size_t cap) {
    RecordList l;
    l.size = [&v] { return v.size(); };
    l.duplicate = [&v](size_t i) {
      v.insert(v.begin() + static_cast<std::ptrdiff_t>(i) + 1, T(v[i]));
    };
    l.erase = [&v](size_t i) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(i)); };
    l.swap = [&v](size_t i, size_t j) { std::swap(v[i], v[j]); };
    l.cap = cap;
    lists.push_back(std::move(l));
  }

  void Visit(cEdCond& c) { records.push_back(&c); }
  void VisitConds(std::vector<cEdCond>& conds) {
    AddList(conds, kMutatorListCap);
    condLists.push_back(&conds);
    for (cEdCond& c : conds) Visit(c);
  }
  void Visit(cEdKeyCond& k) {
    records.push_back(&k);
    byteLists.push_back(&k.m_KeyStates);
  }
  void Visit(cEdCmd& c) {
    records.push_back(&c);
    cmds.push_back(&c);
    intLists.push_back(&c.m_Params);
    if (c.m_pMove) records.push_back(c.m_pMove.get());
    if (c.m_pShot) records.push_back(c.m_pShot.get());
    if (c.m_pCondList) {
      records.push_back(c.m_pCondList.get());
      VisitConds(c.m_pCondList->m_Conds);
    }
    VisitFlows(c.m_Flows);
  }
  void VisitCmds(std::vector<cEdCmd>& cmds) {
    AddList(cmds, kMutatorListCap);
    for (cEdCmd& c : cmds) Visit(c);
  }
  void Visit(cEdFlow& f) {
    records.push_back(&f);
    VisitConds(f.m_Conds);
    AddList(f.m_KeyConds, kMutatorListCap);
    for (cEdKeyCond& k : f.m_KeyConds) Visit(k);
    VisitCmds(f.m_Cmds);
  }
  void VisitFlows(std::vector<cEdFlow>& flows) {
    AddList(flows, kMutatorListCap);
    for (cEdFlow& f : flows) Visit(f);
  }
  void Visit(cEdBlock& b) {
    records.push_back(&b);
    byteLists.push_back(&b.m_InheritFlags);
    VisitConds(b.m_Conds);
  }
  void Visit(cEdChara& c) {
    records.push_back(&c);
    byteLists.push_back(&c.m_InheritFlags);
    VisitConds(c.m_Conds);
    VisitFlows(c.m_Flows);
  }
  void Visit(cEdItem& i) {
    records.push_back(&i);
    byteLists.push_back(&i.m_InheritFlags);
    VisitConds(i.m_Conds);
    VisitCmds(i.m_Cmds);
  }
  template <class T>
  void VisitDefinitions(std::vector<T>& v, size_t cap) {
    AddList(v, cap);
    for (T& d : v) Visit(d);
  }
  void Visit(cEdStage& s) {
    records.push_back(&s);
    intLists.push_back(&s.m_RankingSwitches);
    for (cEdStageParam& a : s.m_Areas) records.push_back(&a);
    VisitDefinitions(s.m_Palette.m_Blocks, kMutatorListCap);
    VisitDefinitions(s.m_Palette.m_Charas, kMutatorListCap);
    VisitDefinitions(s.m_Palette.m_Items, kMutatorListCap);
    VisitDefinitions(s.m_PlacedBlocks, kMutatorPlacedCap);
    VisitDefinitions(s.m_PlacedCharas, kMutatorPlacedCap);
    VisitDefinitions(s.m_PlacedItems, kMutatorPlacedCap);
    AddList(s.m_BgLayers, kMutatorListCap);
    for (cEdBgLayer& l : s.m_BgLayers) records.push_back(&l);
  }
};

size_t Pick(std::minstd_rand& random, size_t n) {
  return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random);
}

// Values that sit on the edges of the engine's ranges and tables.
// clang-format off
constexpr int64_t kEdgeValues[] = {
    0, 1, -1, 2, 3, 4, 5, 7, 8, 10, 15, 16, 19, 20, 21, 24, 25, 31, 32, 33, 39, 40, 48, 49, 50,
    59, 60, 61, 63, 64, 99, 100, 101, 119, 120, 127, 128, 255, 256, 999, 1000, 1001, 4095,
    32767, 32768, -32768, 65535, 65536, INT32_MAX, INT32_MIN, INT32_MAX - 1, INT32_MIN + 1};
// clang-format on

int64_t NewInteger(int64_t value, std::minstd_rand& random) {
  switch (Pick(random, 6)) {
    case 0:
    case 1:
      return kEdgeValues[Pick(random, std::size(kEdgeValues))];
    case 2: {
      const int64_t delta = static_cast<int64_t>(Pick(random, 16)) - 8;
      return value + (delta == 0 ? 1 : delta);
    }
    case 3:
      return static_cast<int64_t>(Pick(random, 33));
    case 4:
      return value ^ (int64_t{1} << Pick(random, 32));
    default:
      return static_cast<int32_t>(random() * 2u + (random() & 1u));
  }
}

double NewDouble(double value, std::minstd_rand& random) {
  // clang-format off
  constexpr double kEdgeDoubles[] = {0.0, 1.0, -1.0, 0.5, 2.0, 10.0, 100.0, 1e9, -1e9, 1e300,
                                     -1e300, 4.9e-324, 2147483648.0, -2147483649.0};
  // clang-format on
  switch (Pick(random, 5)) {
    case 0:
      return kEdgeDoubles[Pick(random, std::size(kEdgeDoubles))];
    case 1:
      return std::numeric_limits<double>::quiet_NaN();
    case 2:
      return Pick(random, 2) == 0 ? std::numeric_limits<double>::infinity()
                                  : -std::numeric_limits<double>::infinity();
    case 3:
      return value * (static_cast<double>(Pick(random, 41)) / 10.0 - 2.0);
    default:
      return value + static_cast<double>(Pick(random, 21)) - 10.0;
  }
}

// One element of a registered field.
void MutateField(const RECORDFIELD& f, std::minstd_rand& random) {
  unsigned char* at = static_cast<unsigned char*>(f.pData) +
                      Pick(random, static_cast<size_t>(f.nCount)) * static_cast<size_t>(f.nWidth);
  if (f.nType == kFieldFloat) {
    if (f.nWidth == 8) {
      double d;
      std::memcpy(&d, at, 8);
      d = NewDouble(d, random);
      std::memcpy(at, &d, 8);
    } else if (f.nWidth == 4) {
      float x;
      std::memcpy(&x, at, 4);
      x = static_cast<float>(NewDouble(x, random));
      std::memcpy(at, &x, 4);
    }
    return;
  }
  int64_t value = 0;
  switch (f.nWidth) {
    case 1:
      value = f.nType == kFieldSigned ? int64_t{*reinterpret_cast<int8_t*>(at)} : int64_t{*at};
      break;
    case 2: {
      uint16_t u;
      std::memcpy(&u, at, 2);
      value = f.nType == kFieldSigned ? int64_t{static_cast<int16_t>(u)} : int64_t{u};
      break;
    }
    case 4: {
      uint32_t u;
      std::memcpy(&u, at, 4);
      value = f.nType == kFieldSigned ? int64_t{static_cast<int32_t>(u)} : int64_t{u};
      break;
    }
    default:
      std::memcpy(&value, at, 8);
      break;
  }
  value = NewInteger(value, random);
  // Little-endian: the low bytes are the value at the field's width.
  std::memcpy(at, &value, static_cast<size_t>(f.nWidth));
}

// A changed registered value of some record.
bool MutateRecordValue(StageParts& parts, std::minstd_rand& random) {
  for (int32_t tries = 0; tries < 8 && !parts.records.empty(); ++tries) {
    cRecord* r = parts.records[Pick(random, parts.records.size())];
    r->RegisterFields(nDataVersion);
    std::vector<const RECORDFIELD*> fields;
    for (const RECORDFIELD& f : r->Fields())
      if (f.pData != nullptr && f.nCount > 0) fields.push_back(&f);
    if (fields.empty()) continue;
    MutateField(*fields[Pick(random, fields.size())], random);
    return true;
  }
  return false;
}

template <class T>
bool MutateValueList(std::vector<std::vector<T>*>& lists, std::minstd_rand& random) {
  if (lists.empty()) return false;
  std::vector<T>& v = *lists[Pick(random, lists.size())];
  const size_t op = Pick(random, 8);
  if (op == 0 && v.size() < kMutatorValueListCap) {
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(Pick(random, v.size() + 1)),
             static_cast<T>(NewInteger(0, random)));
  } else if (op == 1 && !v.empty()) {
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(Pick(random, v.size())));
  } else if (!v.empty()) {
    T& e = v[Pick(random, v.size())];
    e = static_cast<T>(NewInteger(static_cast<int64_t>(e), random));
  } else {
    return false;
  }
  return true;
}

// Numbers just outside the lists a stage names by number (a character's 9
// variables, the 8 sides, the 1000 stage and 1001 common variables) and
// the ends of the number types.
// clang-format off
constexpr int64_t kIndexEdges[] = {
    -1, 0, 7, 8, 9, 999, 1000, 1001, INT16_MIN, INT16_MAX, INT32_MIN, INT32_MAX};
// clang-format on

int64_t IndexEdge(std::minstd_rand& random) {
  return kIndexEdges[Pick(random, std::size(kIndexEdges))];
}

// A condition of some list (a new one first in the list, when the list is
// empty or by chance) made one that names a variable, or kept as it is,
// one of its variable numbers set to an edge.
bool MutateCondIndex(StageParts& parts, std::minstd_rand& random) {
  if (parts.condLists.empty()) return false;
  std::vector<cEdCond>& list = *parts.condLists[Pick(random, parts.condLists.size())];
  const bool add = list.empty() || (list.size() < kMutatorListCap && Pick(random, 4) == 0);
  if (add) list.insert(list.begin(), MakeClearedRecord<cEdCond>());
  cEdCond& c = add ? list.front() : list[Pick(random, list.size())];
  if (add || Pick(random, 2) == 0)
    c.m_nKind = static_cast<uint8_t>(kCondCommonVar + Pick(random, 4));
  const auto edge = static_cast<int16_t>(IndexEdge(random));
  switch (Pick(random, 3)) {
    case 0:
      c.m_sVarIndex = edge;
      break;
    case 1:
      // The character variable of the left status.
      c.m_nLeftSource = 0, c.m_nSubject = 0, c.m_nStatus = 0, c.m_sVarIndex = edge;
      break;
    default:
      // The character variable of the right status.
      c.m_nRightSource = 2, c.m_nRightSubject = 0, c.m_nRightStatus = 0;
      c.m_sRightVarIndex = edge;
      break;
  }
  return true;
}

// A parameter of a command, or a value of its shot's movement type, set
// to an edge: many name a variable, a side or a list entry.
bool MutateCmdIndex(StageParts& parts, std::minstd_rand& random) {
  if (parts.cmds.empty()) return false;
  cEdCmd& c = *parts.cmds[Pick(random, parts.cmds.size())];
  if (c.m_pShot && Pick(random, 4) == 0) {
    c.m_pShot->m_sMoveTypeValue[Pick(random, 3)] = static_cast<int16_t>(IndexEdge(random));
    return true;
  }
  if (c.m_Params.empty()) return false;
  c.m_Params[Pick(random, c.m_Params.size())] = static_cast<int32_t>(IndexEdge(random));
  return true;
}

// The text of a command (the line of a code command, the text of a
// message) made one that names a variable by an edge number, as a code
// line reading or assigning it or as a message's '#' code.
bool MutateCmdText(StageParts& parts, std::minstd_rand& random) {
  if (parts.cmds.empty()) return false;
  cEdCmd& c = *parts.cmds[Pick(random, parts.cmds.size())];
  const std::string n = std::to_string(IndexEdge(random));
  switch (Pick(random, 4)) {
    case 0:
      c.m_strName = "S" + n + " = 1";
      break;
    case 1:
      c.m_strName = "S1 = C" + n + " + 1";
      break;
    case 2:
      c.m_strName = "#S" + n;
      break;
    default:
      c.m_strName = "#C" + n + "_3P";
      break;
  }
  return true;
}

// A command made another kind of its category, with the new kind's
// parameters (its old ones where they reach) and records.
bool MutateCmdKind(StageParts& parts, std::minstd_rand& random) {
  if (parts.cmds.empty()) return false;
  cEdCmd& c = *parts.cmds[Pick(random, parts.cmds.size())];
  const bool action = c.m_nCategory == kCmdCategoryAction;
  c.m_nKind = static_cast<uint8_t>(Pick(random, action ? kCmdKindCount : kItemCmdKindCount));
  c.m_Params.resize(static_cast<size_t>(c.ParamCount()), 0);
  const int32_t kind = ActionKindOf(c.m_nCategory, c.m_nKind);
  if (kind >= kCmdLinearMove && kind <= kCmdJump && !c.m_pMove) c.NewMove();
  if (kind == kCmdShot && !c.m_pShot) c.NewShot();
  return true;
}

bool MutateList(StageParts& parts, std::minstd_rand& random) {
  if (parts.lists.empty()) return false;
  RecordList& l = parts.lists[Pick(random, parts.lists.size())];
  const size_t n = l.size();
  if (n == 0) return false;
  switch (Pick(random, 3)) {
    case 0:
      if (n >= l.cap) return false;
      l.duplicate(Pick(random, n));
      return true;
    case 1:
      l.erase(Pick(random, n));
      return true;
    default:
      if (n < 2) return false;
      l.swap(Pick(random, n), Pick(random, n));
      return true;
  }
}

bool MutateOnce(cEdStage& stage, std::minstd_rand& random) {
  StageParts parts;
  parts.Visit(stage);
  const size_t op = Pick(random, 19);
  if (op < 9) return MutateRecordValue(parts, random);
  if (op < 11) return MutateValueList(parts.intLists, random);
  if (op < 12) return MutateValueList(parts.byteLists, random);
  if (op < 13) return MutateCmdKind(parts, random);
  if (op < 14) return MutateCondIndex(parts, random);
  if (op < 15) return MutateCmdIndex(parts, random);
  if (op < 16) return MutateCmdText(parts, random);
  return MutateList(parts, random);
}

constexpr const char* kMutatorIn = "mutator/in.stg4_809";
constexpr const char* kMutatorOut = "mutator/out.stg4_809";

}  // namespace

bool MutateStage(std::string& bytes, std::minstd_rand& random) {
  const int32_t fileVersion = nFileVersion;
  WriteGameFile(kMutatorIn, bytes);
  cEdStage stage;
  bool ok = stage.LoadFromFile("mutator\\in.stg4_809") != 0;
  if (ok) {
    const int32_t changes = 1 + static_cast<int32_t>(Pick(random, 4));
    int32_t changed = 0;
    for (int32_t tries = 0; changed < changes && tries < 4 * changes; ++tries)
      if (MutateOnce(stage, random)) ++changed;
    ok = changed > 0 && stage.SaveToFile("mutator\\out.stg4_809") != 0;
  }
  if (ok) {
    std::string out = ReadGameFile(kMutatorOut);
    ok = !out.empty();
    if (ok) bytes.swap(out);
  }
  std::error_code ec;
  std::filesystem::remove_all(std::filesystem::path(GameDir()) / "mutator", ec);
  host::InvalidateCache();
  nFileVersion = fileVersion;
  return ok;
}

}  // namespace fuzz
