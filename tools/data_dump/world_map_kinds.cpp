// The world map (WorldMap.dat) as a kind of the dump tool.
#include "project/file_paths.h"
#include "project/world_map.h"
#include "tools/data_dump/data_kind.h"
#include "tools/data_dump/record_json.h"

template <>
struct RecordJson<cWorldChip> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"extra value", "blocks", "graphic"}, {"extra text", "name"}};
    return names;
  }
};

template <>
struct RecordJson<cWorldEntry> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{
        {"kind", "graphic", "clear flag", "pass through", "replay", "after clear", "need flag",
         "condition variable", "condition value", "condition operator", "need total",
         "sets variable", "set variable", "set value"},
        {"caption", "stage file"}};
    return names;
  }
};

template <>
struct RecordJson<cWorldIcon> {
  static const RecordNames& Names() {
    static const RecordNames names{{"x", "y"}, {"name"}};
    return names;
  }
  static void Nested(JsonWriter& json, cWorldIcon& r) {
    PrintRecordList(json, "entries", r.vEntry);
  }
};

template <>
struct RecordJson<cWorldMapData> {
  static const RecordNames& Names() {
    static const RecordNames names{{"width", "height", "pitch", "pitch shift", "start x",
                                    "start y", "back colour", "back picture shown"},
                                   {"name", "back picture"}};
    return names;
  }
  static void Nested(JsonWriter& json, cWorldMapData& r) {
    PrintRecordList(json, "chips", r.vChip);
    json.Key("cells");
    json.BeginArray(true);
    for (uint32_t cell : r.vCell) json.UInt(cell);
    json.EndArray();
    PrintRecordList(json, "icons", r.vIcon);
    PrintRecordList(json, "second icons", r.vIcon2);
  }
};

namespace {

class WorldMapKind : public DataKind {
 public:
  const char* Name() const override { return "WorldMap"; }
  int32_t PathEntry() const override { return kPathWorldMap; }
  int32_t Load(const std::string& path) override {
    // The player reads the file over the map's defaults.
    map_ = cWorldMapData();
    return LoadRecordFile(map_, path);
  }
  // The map's members as keys of the top object.
  void Print(JsonWriter& json) override {
    PrintBaseBlock(json, map_, RecordJson<cWorldMapData>::Names());
    RecordJson<cWorldMapData>::Nested(json, map_);
  }
  int32_t Save(const std::string& path) override { return map_.SaveToFile(path); }
  int32_t SaveDefaults(const std::string& path) override {
    cWorldMapData defaults;
    return defaults.SaveToFile(path);
  }

 private:
  cWorldMapData map_;
};

void RegisterWorldMapKinds() { RegisterKind(std::make_unique<WorldMapKind>()); }

const KindGroup kWorldMapKinds(300, RegisterWorldMapKinds);

}  // namespace
