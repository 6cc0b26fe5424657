// The ten databases as kinds of the dump tool.
#include "project/database.h"
#include "project/database_files.h"
#include "project/file_paths.h"
#include "tools/data_dump/data_kind.h"
#include "tools/data_dump/record_json.h"

template <>
struct RecordJson<cDbAnimeFrame> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"picture", "duration", "lock"}, {}};
    return names;
  }
};

template <>
struct RecordJson<cDbAnime> {
  static const RecordNames& Names() {
    static const RecordNames names{{"value 1", "value 2", "value 3"}, {"name"}};
    return names;
  }
  static void Nested(JsonWriter& json, cDbAnime& r) {
    PrintRecordList(json, "frames", r.m_Frames);
  }
};

template <>
struct RecordJson<cDbAnimeSet> {
  static const RecordNames& Names() {
    static const RecordNames names{{"offset 1", "offset 2", "offset 3"}, {"name"}};
    return names;
  }
  static void Nested(JsonWriter& json, cDbAnimeSet& r) {
    PrintRecordList(json, "postures", r.m_Postures);
  }
};

template <>
struct RecordJson<cDbBmpCharaExc> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"extra value", "large cells", "cell size"}, {"name", "file"}};
    return names;
  }
};

template <>
struct RecordJson<cDbSwordFrame> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"offset x", "offset y", "mirror x", "mirror y", "position",
                                    "source x", "source y", "width", "height", "time"},
                                   {}};
    return names;
  }
};

template <>
struct RecordJson<cDbSwordType> {
  static const RecordNames& Names() {
    static const RecordNames names{{"extra value"},
                                   {"name", "first image file", "second image file"}};
    return names;
  }
  static void Nested(JsonWriter& json, cDbSwordType& r) {
    PrintRecordList(json, "frames", r.m_Frames);
  }
};

template <>
struct RecordJson<cDbEffectFrame> : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"picture", "duration"}, {}};
    return names;
  }
};

template <>
struct RecordJson<cDbEffect> {
  static const RecordNames& Names() {
    static const RecordNames names{{"extra value", "cell width", "cell height", "scalable"},
                                   {"name", "image file"}};
    return names;
  }
  static void Nested(JsonWriter& json, cDbEffect& r) {
    PrintRecordList(json, "frames", r.m_Frames);
  }
};

struct KindEffectJson : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"kind", "parameters"}, {"name"}};
    return names;
  }
};
template <>
struct RecordJson<cDbCharaEffect> : KindEffectJson {};
template <>
struct RecordJson<cDbScrEffect> : KindEffectJson {};

struct MediaEntryJson : NoNestedData {
  static const RecordNames& Names() {
    static const RecordNames names{{"extra value"}, {"name", "file"}};
    return names;
  }
};
template <>
struct RecordJson<cDbPicture> : MediaEntryJson {};
template <>
struct RecordJson<cDbSound> : MediaEntryJson {};
template <>
struct RecordJson<cDbBgm> : MediaEntryJson {};

namespace {

// One database file: the list of one member of cDatabase.
template <class T>
class DatabaseKind : public DataKind {
 public:
  using Loader = int32_t (*)(std::vector<T>&, const std::string&, FileNotRead*);
  DatabaseKind(const char* name, int32_t pathEntry, std::vector<T> cDatabase::*member,
               Loader loader)
      : name_(name), pathEntry_(pathEntry), member_(member), loader_(loader) {}

  const char* Name() const override { return name_; }
  int32_t PathEntry() const override { return pathEntry_; }
  int32_t Load(const std::string& path) override {
    // The loader reads over the entries the program holds before loading.
    list_ = cDatabase().*member_;
    return loader_(list_, path, nullptr);
  }
  void Print(JsonWriter& json) override {
    json.Key("count");
    json.Int(static_cast<int64_t>(list_.size()));
    PrintRecordList(json, "elements", list_);
  }
  int32_t Save(const std::string& path) override { return SaveDatabaseFile(list_, path); }
  int32_t SaveDefaults(const std::string& path) override {
    cDatabase defaults;
    return SaveDatabaseFile(defaults.*member_, path);
  }

 private:
  const char* name_;
  int32_t pathEntry_;
  std::vector<T> cDatabase::*member_;
  Loader loader_;
  std::vector<T> list_;
};

template <class T>
void Add(const char* name, int32_t pathEntry, std::vector<T> cDatabase::*member,
         int32_t (*loader)(std::vector<T>&, const std::string&, FileNotRead*)) {
  RegisterKind(std::make_unique<DatabaseKind<T>>(name, pathEntry, member, loader));
}

void RegisterDatabaseKinds() {
  Add("AnimeSet", kPathAnimeSet, &cDatabase::m_AnimeSet, LoadAnimeSetFile);
  Add("Anime", kPathAnime, &cDatabase::m_Anime, LoadAnimeFile);
  Add("Bmp_CharaExc", kPathBmpCharaExc, &cDatabase::m_BmpCharaExc, LoadBmpCharaExcFile);
  Add("SwordType", kPathSwordType, &cDatabase::m_SwordType, LoadSwordTypeFile);
  Add("Effect", kPathEffect, &cDatabase::m_Effect, LoadEffectFile);
  Add("CharaEffect", kPathCharaEffect, &cDatabase::m_CharaEffect, LoadCharaEffectFile);
  Add("ScrEffect", kPathScrEffect, &cDatabase::m_ScrEffect, LoadScrEffectFile);
  Add("Picture", kPathPicture, &cDatabase::m_Picture, LoadPictureFile);
  Add("Sound", kPathSound, &cDatabase::m_Sound, LoadSoundFile);
  Add("Bgm", kPathBgm, &cDatabase::m_Bgm, LoadBgmFile);
}

const KindGroup kDatabaseKinds(100, RegisterDatabaseKinds);

}  // namespace
