#pragma once
// The save data's file laid out field by field as each version stored it,
// and a game folder with the project settings, the world map and the
// progress at their defaults and a fixed clock.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cp932_literal.h"
#include "project/save_data.h"
#include "project/save_data_slots.h"
#include "project/system_data.h"
#include "project/world_map.h"
#include "tests/content/definition_bytes.h"
#include "tests/project/database_fixture.h"

// The first version that stores each of the 35 fields, in file order.
constexpr std::array<int32_t, 35> kSaveFieldFrom = {
    0,   0, 0, 0,   0,   758, 758, 758, 0, 0, 0,   0, 0, 0,   0,   0,   0,  182,
    182, 0, 0, 166, 194, 190, 191, 191, 0, 0, 169, 0, 0, 678, 678, 678, 679};

// One carried character: five values and a character definition.
struct SaveCharaBytes {
  std::array<int32_t, 5> values = {};
  record_bytes::CharaValues chara = record_bytes::DefaultCharaValues();
  std::string name;

  ByteWriter At(int32_t version) const {
    ByteWriter w;
    w.i32(5);
    for (int32_t v : values) w.i32(v);
    record_bytes::DefTail tail;
    tail.name = name;
    tail.flags.assign(37, 0);
    return w.i32(0).bytes(record_bytes::CharaBytes(version, chara, tail, {}).data());
  }
};

struct StageRecBytes {
  int32_t setFlag = 0, setVar = 0, setValue = 0, best = 0;
  std::string path, key;

  ByteWriter At(int32_t version) const {
    if (version < 759) return ByteWriter().i32(1).i32(best).i32(1).str(path);
    return ByteWriter()
        .i32(4)
        .i32(setFlag)
        .i32(setVar)
        .i32(setValue)
        .i32(best)
        .i32(2)
        .str(path)
        .str(key);
  }
};

// A whole file: the version word, then the record as `version` wrote it.
// The defaults are those of a reset record saved with the default project
// settings (40 challenge records).
struct SaveBytes {
  std::array<int32_t, 35> fields = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0, 0, 0, 0};
  std::string path, key, name = "aaa";
  std::array<uint16_t, 8> time = {};
  std::vector<int32_t> carryStored = std::vector<int32_t>(25, 0);
  std::vector<SaveCharaBytes> charas = std::vector<SaveCharaBytes>(1);
  std::vector<StageRecBytes> stageRecs;
  std::vector<std::array<int32_t, 2>> challenge = std::vector<std::array<int32_t, 2>>(40);
  std::vector<int32_t> flags = FirstFlagSet();
  std::vector<int32_t> vars = std::vector<int32_t>(1001, 0);

  static std::vector<int32_t> FirstFlagSet() {
    std::vector<int32_t> f(1000, 0);
    f[0] = 1;
    return f;
  }

  // Field n (1 to 35).
  int32_t& Field(int32_t n) { return fields[static_cast<size_t>(n - 1)]; }

  ByteWriter Body(int32_t version) const {
    ByteWriter w;
    int32_t count = 0;
    for (int32_t from : kSaveFieldFrom)
      if (version >= from) ++count;
    w.i32(count);
    for (size_t i = 0; i < fields.size(); ++i)
      if (version >= kSaveFieldFrom[i]) w.i32(fields[i]);
    w.i32(version >= 724 ? 3 : 2).str(path);
    if (version >= 724) w.str(key);
    w.str(name);
    for (uint16_t t : time) w.i16(static_cast<int16_t>(t));
    if (version > 500) Values(w, carryStored);
    w.i32(static_cast<int32_t>(charas.size()));
    for (const SaveCharaBytes& c : charas) w.bytes(c.At(version).data());
    w.i32(static_cast<int32_t>(stageRecs.size()));
    for (const StageRecBytes& r : stageRecs) w.bytes(r.At(version).data());
    w.i32(static_cast<int32_t>(challenge.size()));
    for (const auto& c : challenge) w.i32(2).i32(c[0]).i32(c[1]).i32(0);
    Values(w, flags);
    Values(w, vars);
    return w;
  }

  ByteWriter At(int32_t version) const {
    return ByteWriter().i32(version).bytes(Body(version).data());
  }

  static void Values(ByteWriter& w, const std::vector<int32_t>& values) {
    w.i32(static_cast<int32_t>(values.size()));
    for (int32_t v : values) w.i32(v);
  }
};

// A record with every stored member away from its reset value: field n
// (1 to 35) holds 100 + n, the map cell (field 2, 3) inside the default
// map.
inline cSaveData BusySave() {
  cSaveData s;
  s.RegisterFields(nDataVersion);
  for (size_t i = 0; i < s.Fields().size(); ++i)
    *static_cast<int32_t*>(s.Fields()[i].pData) = 101 + static_cast<int32_t>(i);
  s.nMapX = 3;
  s.nMapY = 4;
  s.nChallengeProgress = 7;
  s.pWorldEntry = nullptr;
  s.strStagePath = "data\\stg4\\面."_sj;
  s.strStageKey = "data\\stg4\\面_c003_2."_sj;
  s.strName = "名前"_sj;
  s.stSaveTime = SYSTEMTIME{2023, 12, 0, 31, 23, 59, 58, 999};
  for (size_t k = 0; k < s.vCarryStored.size(); ++k)
    s.vCarryStored[k] = static_cast<int32_t>(k % 2);
  s.vChara[0].nValue11 = 11;
  s.vChara[0].nBgm = 24;
  s.vChara[0].m_Chara.m_nMaxHp = 321;
  s.vChara.emplace_back();
  s.vChara[1].m_Chara.m_strName = "二人目"_sj;
  cSaveStageRec rec;
  rec.bSetVar = 1, rec.nSetVar = 3, rec.nSetValue = 2, rec.nBest = 500;
  rec.strPath = "data\\stg4\\面."_sj, rec.strKey = "data\\stg4\\面_c003_2."_sj;
  s.vStageRec.push_back(rec);
  s.vChallenge.resize(40);
  s.vChallenge[3].bCleared = 1;
  s.vChallenge[3].nBest = 900;
  s.vStageFlags[999] = 1;
  s.vCommonVars[1000] = -7;
  return s;
}

// A clock that always tells 2024-02-29 (a Thursday) 13:05:09.123.
inline void FixedTime(SYSTEMTIME& t) { t = SYSTEMTIME{2024, 2, 4, 29, 13, 5, 9, 123}; }

class SaveDataFixture : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    ResetGlobals();
    SetLocalTimeSource(FixedTime);
  }
  void TearDown() override {
    SetLocalTimeSource(nullptr);
    ResetGlobals();
    DatabaseFixture::TearDown();
  }

  static void ResetGlobals() {
    g_SystemData = cSystemData();
    g_WorldMapData = cWorldMapData();
    g_SaveData = cSaveData();
    g_SaveDataSnapshot = cSaveData();
    g_SaveDataSnapshot2 = cSaveData();
    g_SaveSlotList.assign(kSaveSlotCount, cSaveSlotInfo());
  }

  // Loads a save file of the given bytes into `save` through the loader
  // the slots use; 1 when the whole file was read, to its last byte.
  int32_t LoadBytes(cSaveData& save, const std::string& bytes) {
    dir_.WriteFile("in.dat", bytes);
    return LoadSaveFile(save, "in.dat");
  }

  static std::pair<size_t, size_t> Descriptors(cRecord& record, int32_t version) {
    record.RegisterFields(version);
    const std::pair<size_t, size_t> counts{record.Fields().size(), record.Strings().size()};
    record.RegisterFields(nDataVersion);
    return counts;
  }
};
