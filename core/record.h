#pragma once
// cRecord: the base of every record that a data file is the image of.
//
// A record class lists its persistent members once, in RegisterFields, for a
// given data version: raw fields (numbers and arrays of numbers) and strings,
// in file order.  Load registers at the file's version, reads the base block
// into the members, and registers at the current version again; Save
// registers at the current version and writes.  A field that only older
// versions stored is registered against the discard slot so that old files
// stay aligned.
//
// The descriptor lists point at this record's own members.  A class whose
// members all lie inside the record (RecordBytes) shares one layout per data
// version, offsets from the record made by registering once; Load, Save,
// Clear, CopyFrom and RemoveCR walk that layout, and the lists are built from
// it only when Fields or Strings asks.  Such a registration must depend on
// the version alone.  A class that registers anything outside itself is
// registered afresh by every operation, as is a class that does not give its
// size.  Either way a copied or moved record (a vector growing, say) never
// uses a list that points into another record: copies start with empty lists.
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "core/record_file.h"

class cRecord;
struct RECORDLAYOUT;

// How a field's bytes read, for tools that show a record's members.
enum RECORDFIELDTYPE : int8_t { kFieldSigned, kFieldUnsigned, kFieldFloat };

// One registered raw field.  A null pointer is the discard slot: the bytes
// are read and thrown away, and written as zeros.
struct RECORDFIELD {
  cRecord* pOwner = nullptr;
  void* pData = nullptr;
  int32_t nCount = 0;
  int8_t nWidth = 0;
  int8_t nType = kFieldSigned;
};

// One registered string.  A null pointer is the discard slot.
struct RECORDSTRING {
  cRecord* pOwner = nullptr;
  std::string* pString = nullptr;
};

class cRecord {
 public:
  cRecord() = default;
  // Never throws, so that lists of records move their elements as they grow.
  cRecord(const cRecord&) noexcept {}
  cRecord& operator=(const cRecord&);
  // Inlined into every record class's destructor: lists of small records
  // (a stage's name table) are destroyed by the thousand.
  [[gnu::always_inline]] virtual ~cRecord() {}

  virtual void VersionHook(int32_t version);
  // Empties both lists and registers the members stored at `version`.
  virtual void RegisterFields(int32_t version);
  // The base block; classes with nested data call these first.
  virtual void Load(cRecordFile& file);
  virtual void Save(cRecordFile& file);

  void LoadStrings(cRecordFile& file);
  void SaveStrings(cRecordFile& file);
  // Base Load / Save followed or preceded by the (empty) normalisation.
  void LoadNormalized(cRecordFile& file);
  void SaveNormalized(cRecordFile& file);
  virtual void Normalize();

  // Reads the file into this record in place.  0 when it cannot be opened,
  // is newer than this program, or is damaged: cut short, a count beyond its
  // bytes, or more fields or strings than this kind and version register
  // (then the record holds what was read before the damage; LoadRecordFile
  // below keeps it unchanged), or larger than `maxBytes` (then not read),
  // or not read for a cause outside it (the memory, the disk);
  // `why` (may be null) says which of these (RecordFileOpenRead).
  int32_t LoadFromFile(const std::string& name, uint64_t maxBytes = kNoFileSizeLimit,
                       FileNotRead* why = nullptr);
  // 0 when the file cannot be written; the old file is then untouched.
  int32_t SaveToFile(const std::string& name);

  // Zero in every registered field, every registered string empty.
  void Clear();
  // Copies every registered member of `source` (a record of the same class).
  void CopyFrom(cRecord& source);
  // Removes every carriage-return byte from every registered string.
  void RemoveCR();

  // The lists describe the layout at `version` from now on, as
  // RegisterFields(version) would leave them: with the shared layout when
  // there is one (the lists follow it when asked), otherwise registered
  // into the lists now.
  void UseLayout(int32_t version);
  const std::vector<RECORDFIELD>& Fields() const;
  const std::vector<RECORDSTRING>& Strings() const;

 protected:
  void ClearFields();
  // The size of the record's class, `sizeof(*this)`, when its registration
  // depends on the version alone and may be shared by its every record;
  // 0 registers each record for itself.
  virtual size_t RecordBytes() const { return 0; }

  // Registration.  The width comes from the member's type and must be 1, 2,
  // 4 or 8 bytes; an array registers as one field of its element count.
  template <class T>
  void AddField(T& member) {
    AddFieldArray(&member, 1);
  }
  template <class T, size_t N>
  void AddField(T (&array)[N]) {
    AddFieldArray(&array[0], static_cast<int32_t>(N));
  }
  template <class T>
  void AddFieldArray(T* first, int32_t count) {
    static_assert(!std::is_same_v<std::remove_cv_t<T>, bool>, "register flags as integers");
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "fields are numbers");
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8,
                  "fields are 1, 2, 4 or 8 bytes wide");
    m_Fields.push_back(
        RECORDFIELD{this, first, count, static_cast<int8_t>(sizeof(T)), TypeOf<T>()});
  }
  // Integers of enumerations read as their underlying type.
  template <class T>
  static constexpr int8_t TypeOf() {
    if constexpr (std::is_enum_v<T>)
      return TypeOf<std::underlying_type_t<T>>();
    else if constexpr (std::is_floating_point_v<T>)
      return kFieldFloat;
    else
      return std::is_signed_v<T> ? kFieldSigned : kFieldUnsigned;
  }
  // The registration of a record whose file holds nothing in its base
  // block: both lists empty at every version, so the base block is int32 0
  // and int32 0, and everything the record keeps follows it (read and
  // written by the class's own Load and Save).
  void RegisterNoFields(int32_t version);
  // A field that only older versions stored, or an old width of a field.
  void AddDiscard(int32_t width, int32_t count = 1);
  void AddString(std::string& member);
  void AddDiscardString();

 private:
  // The shared layout at `version`; null when this class has none.
  const RECORDLAYOUT* SharedLayout(int32_t version);
  // `record` registered at `version`, as a layout (null when it cannot be
  // shared).
  static std::unique_ptr<RECORDLAYOUT> MakeLayout(cRecord& record, int32_t version, size_t bytes);
  void BuildPendingLists() const;
  // Reads a base block's `count` stored fields by the shared layout's runs
  // when the block stores exactly the layout's fields and the file holds
  // them all; false, having read nothing, otherwise.
  bool LoadLaidOutFields(cRecordFile& file, int32_t count);
  // Reads a base block's `count` stored fields one by one, by the slots.
  void LoadFieldsOneByOne(cRecordFile& file, int32_t count);
  // Removes the carriage returns of the strings from slot `first` on.
  void StripStringsFrom(size_t first);
  // LoadStrings, each string read losing its carriage returns if
  // `stripCR`: the number of string slots from the first that it has
  // stripped (or that are discarded).
  size_t ReadStrings(cRecordFile& file, bool stripCR);
  void ResolvePendingLists() const;
  // The registration in force, whichever form it has: the slots' count,
  // and a slot's member (null for the discard slot) and its bytes.
  size_t FieldSlots() const;
  void* FieldSlot(size_t index, size_t& bytes);
  size_t StringSlots() const;
  std::string* StringSlot(size_t index);

  mutable std::vector<RECORDFIELD> m_Fields;
  mutable std::vector<RECORDSTRING> m_Strings;
  // The shared layout the lists are still to be built from.
  mutable const RECORDLAYOUT* m_pPendingLayout = nullptr;
  // An assigned record registers at this version when its lists are asked
  // for (every operation registers for itself).
  mutable int32_t m_nPendingVersion = 0;
  mutable bool m_bPendingRegister = false;
};

// Nested data after a record's base block.

// A list of records: an int32 count, then each element's Save.  On reading
// the list is emptied and every element starts as a copy of `prototype`
// before its Load, so members an old file lacks never keep values of an
// element that was there before.
template <class T>
void SaveRecordList(cRecordFile& file, std::vector<T>& list) {
  file.WriteInt32(static_cast<int32_t>(list.size()));
  for (T& element : list) element.Save(file);
}

// Room for a list of `count` elements read from a file, up to a bound: a
// damaged file's large count allocates no more than that ahead of its data.
constexpr int32_t kMaxReservedElements = 4096;
template <class T>
void ReserveForCount(std::vector<T>& list, int32_t count) {
  list.reserve(static_cast<size_t>(count < kMaxReservedElements ? count : kMaxReservedElements));
}

// `makePrototype()` gives the prototype, made only for a list that is not
// empty.
template <class T, class MakePrototype>
bool LoadRecordListMade(cRecordFile& file, std::vector<T>& list, MakePrototype makePrototype) {
  int32_t count = 0;
  // Every record takes at least its two counts.
  if (!file.ReadCount(count, 8)) return false;
  list.clear();
  if (count == 0) return !file.Damaged();
  ReserveForCount(list, count);
  decltype(auto) prototype = makePrototype();
  for (int32_t i = 0; i < count && !file.Damaged(); ++i) {
    list.push_back(prototype);
    list.back().Load(file);
  }
  return !file.Damaged();
}

template <class T>
bool LoadRecordList(cRecordFile& file, std::vector<T>& list, const T& prototype) {
  return LoadRecordListMade(file, list, [&prototype]() -> const T& { return prototype; });
}

// The usual prototype of a list element: constructed, then cleared.
template <class T>
T MakeClearedRecord() {
  T element;
  element.Clear();
  return element;
}

// A list of plain numbers: an int32 count, then the values.
template <class T>
void SaveValueList(cRecordFile& file, const std::vector<T>& list) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  file.WriteInt32(static_cast<int32_t>(list.size()));
  for (const T& v : list) file.Write(&v, sizeof v);
}

template <class T>
bool LoadValueList(cRecordFile& file, std::vector<T>& list) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  int32_t count = 0;
  if (!file.ReadCount(count, sizeof(T))) return false;
  // ReadCount found the values' bytes there.
  const size_t bytes = sizeof(T) * static_cast<size_t>(count);
  const unsigned char* from = file.ReadSpan(bytes);
  if (from == nullptr) return false;
  // The stored values are in this machine's byte order, and the file's
  // bytes need not be aligned for T: they are copied at once.
  list.resize(static_cast<size_t>(count));
  if (bytes != 0) std::memcpy(list.data(), from, bytes);
  return true;
}

// An optional sub-record: an int32 present flag, then the record's Save
// (read back by LoadOptionalFreshRecord, core/fresh_record.h).
template <class T>
void SaveOptionalRecord(cRecordFile& file, const std::shared_ptr<T>& record) {
  file.WriteInt32(record ? 1 : 0);
  if (record) record->Save(file);
}

// Called for each record (or text of a plain list) read: every few thousand
// calls, whether a close waits for the load to stop (CloseStopsRecordLoad,
// core/load_stop.h).  When one does the file is marked damaged, so that its loader
// stops as for a damaged file, and true; its caller tells nothing
// (LoadStoppedForClose).
bool RecordReadStops(cRecordFile& file);

// Runs `load`, which reads records from `file`.  Memory that runs out on the
// way fails the file, never the program: it is not read for want of memory
// (cRecordFile::MarkNotRead, ENOMEM also in `why` when given), and this
// run's saves leave it as it is.
template <class Load>
void LoadOrMarkDamaged(cRecordFile& file, Load load, FileNotRead* why = nullptr) {
  try {
    load();
  } catch (const std::bad_alloc&) {
    file.MarkNotRead(ENOMEM);
    if (why != nullptr) why->nError = ENOMEM;
  }
}

// Loads a file into a copy of `record` and assigns the copy back only when
// the whole file was read, so a damaged or refused file changes nothing.
// No memory for the copy is no memory to read the file with.
template <class T>
int32_t LoadRecordFile(T& record, const std::string& name, uint64_t maxBytes = kNoFileSizeLimit,
                       FileNotRead* why = nullptr) {
  std::unique_ptr<T> fresh;
  try {
    fresh = std::make_unique<T>(record);
  } catch (const std::bad_alloc&) {
    RecordFileNotRead(name, ENOMEM, why);
    return 0;
  }
  if (!fresh->LoadFromFile(name, maxBytes, why)) return 0;
  record = std::move(*fresh);
  return 1;
}
