#include "core/record.h"

#include <algorithm>
#include <cstring>

#include "core/load_stop.h"
#include "core/record_layout.h"

cRecord& cRecord::operator=(const cRecord& source) {
  if (this == &source) return *this;
  // The lists are this record's own: they are registered afresh (when next
  // asked for) rather than copied from the source's, which point at the
  // source's members.
  m_nPendingVersion = nDataVersion;
  m_bPendingRegister = true;
  const_cast<cRecord&>(source).VersionHook(nDataVersion);
  return *this;
}

void cRecord::VersionHook(int32_t) {}
void cRecord::RegisterFields(int32_t) { ClearFields(); }
void cRecord::Normalize() {}

void cRecord::RegisterNoFields(int32_t) { ClearFields(); }

void cRecord::ClearFields() {
  m_Fields.clear();
  m_Strings.clear();
  m_pPendingLayout = nullptr;
  m_bPendingRegister = false;
}

void cRecord::AddDiscard(int32_t width, int32_t count) {
  m_Fields.push_back(RECORDFIELD{this, nullptr, count, static_cast<int8_t>(width)});
}

void cRecord::AddString(std::string& member) { m_Strings.push_back(RECORDSTRING{this, &member}); }
void cRecord::AddDiscardString() { m_Strings.push_back(RECORDSTRING{this, nullptr}); }

namespace {

void StripCR(std::string& s) {
  if (s.find('\r') == std::string::npos) return;
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '\r') out += c;
  s.swap(out);
}

// Copies a run of fields' bytes as its layout says: most runs are a few
// bytes, copied as one or two words that may overlap, without calling
// memcpy.
template <class W>
inline void CopyTwo(char* to, const unsigned char* from, size_t bytes) {
  W word;
  std::memcpy(&word, from, sizeof word);
  W last;
  std::memcpy(&last, from + bytes - sizeof last, sizeof last);
  std::memcpy(to, &word, sizeof word);
  std::memcpy(to + bytes - sizeof last, &last, sizeof last);
}

inline void CopyRun(char* to, const unsigned char* from, const RECORDLAYOUT::Read& read) {
  switch (read.nCopy) {
    case RECORDLAYOUT::kCopyByte: *to = static_cast<char>(*from); break;
    case RECORDLAYOUT::kCopyTwo16: CopyTwo<uint16_t>(to, from, read.nBytes); break;
    case RECORDLAYOUT::kCopyTwo32: CopyTwo<uint32_t>(to, from, read.nBytes); break;
    case RECORDLAYOUT::kCopyTwo64: CopyTwo<uint64_t>(to, from, read.nBytes); break;
    default: std::memcpy(to, from, read.nBytes); break;
  }
}

// `bytes` of `text` into `s`, without their carriage returns if `stripCR`.
void AssignText(std::string& s, const char* text, size_t bytes, bool stripCR) {
  if (bytes == 0) {
    s.clear();
    return;
  }
  if (!stripCR || std::memchr(text, '\r', bytes) == nullptr) {
    s.assign(text, bytes);
    return;
  }
  s.clear();
  s.reserve(bytes);
  for (size_t i = 0; i < bytes; ++i)
    if (text[i] != '\r') s += text[i];
}

}  // namespace

// Most records are read by the shared layout's runs and strings, inlined
// into Load; the rest of a record's reading is out of line.
[[gnu::always_inline]] inline bool cRecord::LoadLaidOutFields(cRecordFile& file, int32_t count) {
  const RECORDLAYOUT* layout = m_pPendingLayout;
  if (layout == nullptr || count <= 0 || static_cast<size_t>(count) != layout->fields.size() ||
      static_cast<size_t>(count) > file.Remaining() || layout->nReadBytes > file.Remaining())
    return false;
  const unsigned char* from = file.ReadSpan(layout->nReadBytes);
  if (from == nullptr) return false;
  char* base = reinterpret_cast<char*>(this);
  for (const RECORDLAYOUT::Read& read : layout->reads)
    CopyRun(base + read.nOffset, from + read.nFrom, read);
  return true;
}

void cRecord::LoadFieldsOneByOne(cRecordFile& file, int32_t count) {
  const size_t slots = FieldSlots();
  for (int32_t i = 0; i < count && !file.Damaged(); ++i) {
    // A field beyond the ones this kind and version register has nowhere
    // to land: the file is not one this program wrote, or is damaged.
    if (static_cast<size_t>(i) >= slots) {
      file.MarkDamaged();
      break;
    }
    size_t bytes = 0;
    void* data = FieldSlot(static_cast<size_t>(i), bytes);
    if (data != nullptr)
      file.Read(data, bytes);
    else
      file.Skip(bytes);
  }
}

void cRecord::StripStringsFrom(size_t first) {
  for (size_t i = first; i < StringSlots(); ++i)
    if (std::string* s = StringSlot(i)) StripCR(*s);
}

[[gnu::always_inline]] inline size_t cRecord::ReadStrings(cRecordFile& file, bool stripCR) {
  if (m_bPendingRegister) UseLayout(m_nPendingVersion);
  int32_t count = 0;
  // Every string takes at least its length word.
  if (!file.ReadInt32(count)) return 0;
  if (count > 0 && static_cast<size_t>(count) > file.Remaining() / 4) {
    file.MarkDamaged();
    return 0;
  }
  // The slots are looked up here rather than through StringSlot: most
  // records hold one short string, and the look-up would cost more.
  const RECORDLAYOUT* layout = m_pPendingLayout;
  const size_t slots = layout != nullptr ? layout->strings.size() : m_Strings.size();
  char* const base = reinterpret_cast<char*>(this);
  for (int32_t i = 0; i < count; ++i) {
    const size_t done = static_cast<size_t>(i);
    if (done >= slots) {  // as with a surplus field
      file.MarkDamaged();
      return done;
    }
    std::string* s = nullptr;
    if (layout == nullptr)
      s = m_Strings[done].pString;
    else if (!layout->strings[done].bDiscard)
      s = reinterpret_cast<std::string*>(base + layout->strings[done].nOffset);
    int32_t length = 0;
    if (!file.ReadInt32(length)) return done;
    // 1 is the empty string, stored without bytes.
    if (length < 1 || (length > 1 && static_cast<size_t>(length) > file.Remaining())) {
      file.MarkDamaged();
      return done;
    }
    // The text ends at its first zero byte.
    const char* text = "";
    size_t bytes = 0;
    if (length > 1) {
      text = reinterpret_cast<const char*>(file.ReadSpan(static_cast<size_t>(length)));
      if (text == nullptr) return done;
      const void* zero = std::memchr(text, 0, static_cast<size_t>(length));
      bytes = zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - text)
                              : static_cast<size_t>(length);
    }
    if (s != nullptr) AssignText(*s, text, bytes, stripCR);
  }
  return static_cast<size_t>(count);
}

void cRecord::Load(cRecordFile& file) {
  UseLayout(nFileVersion);
  int32_t count = 0;
  if (file.ReadInt32(count)) {
    // Every field takes at least one byte: a count beyond the rest of the
    // file cannot be right.
    if (count > 0 && static_cast<size_t>(count) > file.Remaining()) file.MarkDamaged();
    // A base block that stores every field of a shared layout is read by
    // its runs; any other one field by field.
    if (!LoadLaidOutFields(file, count) && count > 0) LoadFieldsOneByOne(file, count);
    // The strings read lose their carriage returns as they are read; the
    // ones the file leaves as they were, here.
    const bool strip = bStripCR != 0;
    const size_t stripped = file.Damaged() ? 0 : ReadStrings(file, strip);
    const size_t slots =
        m_pPendingLayout != nullptr ? m_pPendingLayout->strings.size() : m_Strings.size();
    if (strip && stripped < slots) StripStringsFrom(stripped);
  }
  if (nDataVersion != nFileVersion) UseLayout(nDataVersion);
  RecordReadStops(file);
}

namespace {
// Records (or texts) read between two looks for a close: a few
// milliseconds of reading.
constexpr uint32_t kReadsBetweenLooks = 4096;
uint32_t g_nReadsSinceLook = 0;
}  // namespace

bool RecordReadStops(cRecordFile& file) {
  if (++g_nReadsSinceLook < kReadsBetweenLooks) return false;
  g_nReadsSinceLook = 0;
  if (!file.IsReading() || !CloseStopsRecordLoad()) return false;
  file.MarkDamaged();
  return true;
}

void cRecord::LoadStrings(cRecordFile& file) { ReadStrings(file, false); }

void cRecord::Save(cRecordFile& file) {
  UseLayout(nDataVersion);
  const size_t slots = FieldSlots();
  file.WriteInt32(static_cast<int32_t>(slots));
  for (size_t i = 0; i < slots; ++i) {
    size_t bytes = 0;
    const void* data = FieldSlot(i, bytes);
    if (data != nullptr) {
      file.Write(data, bytes);
    } else {
      const std::vector<char> zeros(bytes, 0);
      file.Write(zeros.data(), bytes);
    }
  }
  SaveStrings(file);
}

void cRecord::SaveStrings(cRecordFile& file) {
  if (m_bPendingRegister) UseLayout(m_nPendingVersion);
  const size_t slots = StringSlots();
  file.WriteInt32(static_cast<int32_t>(slots));
  for (size_t i = 0; i < slots; ++i) {
    std::string empty;
    std::string* slot = StringSlot(i);
    std::string& text = slot != nullptr ? *slot : empty;
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    file.WriteInt32(static_cast<int32_t>(text.size()) + 1);
    if (!text.empty()) file.Write(text.c_str(), text.size() + 1);
  }
}

void cRecord::LoadNormalized(cRecordFile& file) {
  cRecord::Load(file);
  Normalize();
}

void cRecord::SaveNormalized(cRecordFile& file) {
  Normalize();
  cRecord::Save(file);
}

int32_t cRecord::LoadFromFile(const std::string& name, uint64_t maxBytes, FileNotRead* why) {
  std::unique_ptr<cRecordFile> file = RecordFileOpenRead(name, maxBytes, why);
  if (!file) return 0;
  LoadOrMarkDamaged(*file, [&] { Load(*file); }, why);
  const bool ok = !file->Damaged();
  RecordFileClose(file);
  return ok ? 1 : 0;
}

int32_t cRecord::SaveToFile(const std::string& name) {
  std::unique_ptr<cRecordFile> file = RecordFileOpenWrite(name);
  if (!file) return 0;
  Save(*file);
  return RecordFileClose(file) ? 1 : 0;
}

void cRecord::Clear() {
  UseLayout(nDataVersion);
  if (m_pPendingLayout != nullptr) {
    char* base = reinterpret_cast<char*>(this);
    for (const RECORDLAYOUT::Run& run : m_pPendingLayout->zeroRuns)
      std::memset(base + run.nOffset, 0, run.nBytes);
    for (const RECORDLAYOUT::String& s : m_pPendingLayout->strings)
      if (!s.bDiscard) reinterpret_cast<std::string*>(base + s.nOffset)->clear();
    return;
  }
  for (size_t i = 0; i < FieldSlots(); ++i) {
    size_t bytes = 0;
    if (void* data = FieldSlot(i, bytes)) std::memset(data, 0, bytes);
  }
  for (size_t i = 0; i < StringSlots(); ++i)
    if (std::string* s = StringSlot(i)) s->clear();
}

void cRecord::CopyFrom(cRecord& source) {
  if (&source == this) return;
  UseLayout(nDataVersion);
  source.UseLayout(nDataVersion);
  const size_t fields = std::min(FieldSlots(), source.FieldSlots());
  for (size_t i = 0; i < fields; ++i) {
    size_t toBytes = 0;
    size_t fromBytes = 0;
    void* to = FieldSlot(i, toBytes);
    const void* from = source.FieldSlot(i, fromBytes);
    if (to != nullptr && from != nullptr && toBytes <= fromBytes) std::memmove(to, from, toBytes);
  }
  const size_t strings = std::min(StringSlots(), source.StringSlots());
  for (size_t i = 0; i < strings; ++i) {
    std::string* to = StringSlot(i);
    const std::string* from = source.StringSlot(i);
    if (to != nullptr && from != nullptr) *to = *from;
  }
}

void cRecord::RemoveCR() {
  UseLayout(nDataVersion);
  for (size_t i = 0; i < StringSlots(); ++i)
    if (std::string* s = StringSlot(i)) StripCR(*s);
}
