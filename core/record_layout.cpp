#include "core/record_layout.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace {

// Whether [p, p + size) lies within [start, start + bytes); addresses are
// compared as integers, which they all are on this machine.
bool LiesWithin(const void* p, size_t size, const void* start, size_t bytes) {
  const auto at = reinterpret_cast<uintptr_t>(p);
  const auto from = reinterpret_cast<uintptr_t>(start);
  return at >= from && size <= bytes && at - from <= bytes - size;
}

ptrdiff_t OffsetFrom(const cRecord& record, const void* p) {
  return static_cast<ptrdiff_t>(reinterpret_cast<uintptr_t>(p) -
                                reinterpret_cast<uintptr_t>(&record));
}

// Adds a field's bytes to the layout's read runs, joining them to the last
// run when they land right after it both in the block and in the record; a
// discarded field's bytes are passed over.
void AddRead(RECORDLAYOUT& layout, const RECORDLAYOUT::Field& field) {
  const size_t bytes = field.nCount > 0 && field.nWidth > 0
                           ? static_cast<size_t>(field.nCount) * static_cast<size_t>(field.nWidth)
                           : 0;
  const size_t from = layout.nReadBytes;
  layout.nReadBytes += bytes;
  if (bytes == 0 || field.bDiscard) return;
  std::vector<RECORDLAYOUT::Read>& reads = layout.reads;
  if (!reads.empty() && reads.back().nFrom + reads.back().nBytes == from &&
      reads.back().nOffset + static_cast<ptrdiff_t>(reads.back().nBytes) == field.nOffset) {
    reads.back().nBytes += bytes;
  } else {
    reads.push_back(RECORDLAYOUT::Read{field.nOffset, from, bytes, 0});
  }
  reads.back().nCopy = RECORDLAYOUT::CopyOf(reads.back().nBytes);
}

}  // namespace

std::unique_ptr<RECORDLAYOUT> MakeRecordLayout(const cRecord& record,
                                               const std::vector<RECORDFIELD>& fields,
                                               const std::vector<RECORDSTRING>& strings,
                                               const void* start, size_t bytes) {
  auto layout = std::make_unique<RECORDLAYOUT>();
  layout->fields.reserve(fields.size());
  for (const RECORDFIELD& f : fields) {
    RECORDLAYOUT::Field slot;
    slot.nCount = f.nCount;
    slot.nWidth = f.nWidth;
    slot.nType = f.nType;
    slot.bDiscard = f.pData == nullptr;
    if (!slot.bDiscard) {
      const size_t size = f.nCount > 0 && f.nWidth > 0
                              ? static_cast<size_t>(f.nCount) * static_cast<size_t>(f.nWidth)
                              : 1;
      if (f.pOwner != &record || !LiesWithin(f.pData, size, start, bytes)) return nullptr;
      slot.nOffset = OffsetFrom(record, f.pData);
      const size_t bytes = f.nCount > 0 && f.nWidth > 0 ? size : 0;
      std::vector<RECORDLAYOUT::Run>& runs = layout->zeroRuns;
      if (!runs.empty() && runs.back().nOffset + static_cast<ptrdiff_t>(runs.back().nBytes) ==
                               slot.nOffset)
        runs.back().nBytes += bytes;
      else
        runs.push_back(RECORDLAYOUT::Run{slot.nOffset, bytes});
    }
    layout->fields.push_back(slot);
    AddRead(*layout, slot);
  }
  layout->strings.reserve(strings.size());
  for (const RECORDSTRING& s : strings) {
    RECORDLAYOUT::String slot;
    slot.bDiscard = s.pString == nullptr;
    if (!slot.bDiscard) {
      if (s.pOwner != &record || !LiesWithin(s.pString, sizeof(std::string), start, bytes))
        return nullptr;
      slot.nOffset = OffsetFrom(record, s.pString);
    }
    layout->strings.push_back(slot);
  }
  return layout;
}

namespace {

// The shared layouts, by class and version.  A class's type_info is one
// object in this program; were it two, the class would merely have two
// equal entries.  Null entries mark a class registered for each record.
struct LayoutKey {
  const std::type_info* type;
  int32_t version;
  bool operator==(const LayoutKey&) const = default;
};

struct LayoutKeyHash {
  size_t operator()(const LayoutKey& k) const {
    const auto type = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(k.type));
    return static_cast<size_t>((type ^ static_cast<uint32_t>(k.version)) * 0x9E3779B97F4A7C15ull);
  }
};

std::unordered_map<LayoutKey, std::unique_ptr<RECORDLAYOUT>, LayoutKeyHash>& Layouts() {
  static std::unordered_map<LayoutKey, std::unique_ptr<RECORDLAYOUT>, LayoutKeyHash> layouts;
  return layouts;
}

// The layouts last asked for, by a few bits of class and version: a look-up
// of the table above costs more than the walk of a small record.  Each set
// holds two, so that two classes read in turn (a command and an item) that
// meet in one set do not keep displacing each other.
struct LayoutMemo {
  const std::type_info* type = nullptr;
  int32_t version = 0;
  const RECORDLAYOUT* layout = nullptr;

  bool Holds(const std::type_info* t, int32_t v) const { return type == t && version == v; }
};
constexpr size_t kLayoutMemoSets = 64;
LayoutMemo g_LayoutMemo[kLayoutMemoSets][2];

}  // namespace

namespace {

// The look-up behind the memo: the table, or a layout made from `record`
// registered at `version` and put in it.
[[gnu::noinline]] const RECORDLAYOUT* FindOrMakeLayout(const LayoutKey& key,
                                                       std::unique_ptr<RECORDLAYOUT> (*make)(
                                                           cRecord&, int32_t, size_t),
                                                       cRecord& record, size_t bytes) {
  auto& layouts = Layouts();
  auto found = layouts.find(key);
  if (found == layouts.end())
    found = layouts.emplace(key, make(record, key.version, bytes)).first;
  return found->second.get();
}

}  // namespace

std::unique_ptr<RECORDLAYOUT> cRecord::MakeLayout(cRecord& record, int32_t version, size_t bytes) {
  record.RegisterFields(version);
  return MakeRecordLayout(record, record.m_Fields, record.m_Strings,
                          dynamic_cast<const void*>(&record), bytes);
}

const RECORDLAYOUT* cRecord::SharedLayout(int32_t version) {
  const std::type_info* type = &typeid(*this);
  const LayoutKey key{type, version};
  LayoutMemo* set = g_LayoutMemo[LayoutKeyHash()(key) >> 58];
  // Only classes that give their size are ever in the memo.
  if (set[0].Holds(type, version)) return set[0].layout;
  if (set[1].Holds(type, version)) return set[1].layout;
  const size_t bytes = RecordBytes();
  if (bytes == 0) return nullptr;
  set[1] = set[0];
  set[0] = LayoutMemo{type, version, FindOrMakeLayout(key, &cRecord::MakeLayout, *this, bytes)};
  return set[0].layout;
}

void cRecord::UseLayout(int32_t version) {
  m_bPendingRegister = false;
  const RECORDLAYOUT* layout = SharedLayout(version);
  if (layout == nullptr)
    RegisterFields(version);
  else
    m_pPendingLayout = layout;
}

void cRecord::BuildPendingLists() const {
  const RECORDLAYOUT* layout = m_pPendingLayout;
  m_pPendingLayout = nullptr;
  auto* self = const_cast<cRecord*>(this);
  auto* base = reinterpret_cast<char*>(self);
  m_Fields.clear();
  for (const RECORDLAYOUT::Field& f : layout->fields)
    m_Fields.push_back(RECORDFIELD{self, f.bDiscard ? nullptr : base + f.nOffset, f.nCount,
                                   f.nWidth, f.nType});
  m_Strings.clear();
  for (const RECORDLAYOUT::String& s : layout->strings)
    m_Strings.push_back(RECORDSTRING{
        self, s.bDiscard ? nullptr : reinterpret_cast<std::string*>(base + s.nOffset)});
}

void cRecord::ResolvePendingLists() const {
  if (m_bPendingRegister) const_cast<cRecord*>(this)->UseLayout(m_nPendingVersion);
  if (m_pPendingLayout != nullptr) BuildPendingLists();
}

const std::vector<RECORDFIELD>& cRecord::Fields() const {
  ResolvePendingLists();
  return m_Fields;
}

const std::vector<RECORDSTRING>& cRecord::Strings() const {
  ResolvePendingLists();
  return m_Strings;
}

namespace {

size_t SlotBytes(int32_t count, int32_t width) {
  if (count <= 0 || width <= 0) return 0;
  return static_cast<size_t>(count) * static_cast<size_t>(width);
}

}  // namespace

size_t cRecord::FieldSlots() const {
  return m_pPendingLayout != nullptr ? m_pPendingLayout->fields.size() : m_Fields.size();
}

void* cRecord::FieldSlot(size_t index, size_t& bytes) {
  if (m_pPendingLayout == nullptr) {
    const RECORDFIELD& f = m_Fields[index];
    bytes = SlotBytes(f.nCount, f.nWidth);
    return f.pData;
  }
  const RECORDLAYOUT::Field& f = m_pPendingLayout->fields[index];
  bytes = SlotBytes(f.nCount, f.nWidth);
  return f.bDiscard ? nullptr : reinterpret_cast<char*>(this) + f.nOffset;
}

size_t cRecord::StringSlots() const {
  return m_pPendingLayout != nullptr ? m_pPendingLayout->strings.size() : m_Strings.size();
}

std::string* cRecord::StringSlot(size_t index) {
  if (m_pPendingLayout == nullptr) return m_Strings[index].pString;
  const RECORDLAYOUT::String& s = m_pPendingLayout->strings[index];
  return s.bDiscard ? nullptr : reinterpret_cast<std::string*>(reinterpret_cast<char*>(this) + s.nOffset);
}
