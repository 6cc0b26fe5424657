#include "core/record.h"

#include <cstring>

#include "core/checked.h"

cRecord& cRecord::operator=(const cRecord& source) {
  if (this == &source) return *this;
  // The lists are this record's own: register them afresh rather than copy
  // the source's, which point at the source's members.
  RegisterFields(nDataVersion);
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
}

void cRecord::AddDiscard(int32_t width, int32_t count) {
  m_Fields.push_back(RECORDFIELD{this, nullptr, count, static_cast<int8_t>(width)});
}

void cRecord::AddString(std::string& member) { m_Strings.push_back(RECORDSTRING{this, &member}); }
void cRecord::AddDiscardString() { m_Strings.push_back(RECORDSTRING{this, nullptr}); }

namespace {

size_t FieldBytes(const RECORDFIELD& f) {
  if (f.nCount <= 0 || f.nWidth <= 0) return 0;
  return static_cast<size_t>(f.nCount) * static_cast<size_t>(f.nWidth);
}

void StripCR(std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '\r') out += c;
  s.swap(out);
}

}  // namespace

void cRecord::Load(cRecordFile& file) {
  RegisterFields(nFileVersion);
  int32_t count = 0;
  if (file.ReadInt32(count)) {
    // Every field takes at least one byte: a count beyond the rest of the
    // file cannot be right.
    if (count > 0 && static_cast<size_t>(count) > file.Remaining()) file.MarkDamaged();
    for (int32_t i = 0; i < count && !file.Damaged(); ++i) {
      if (m_Fields.empty()) {  // nothing to land a stored field on
        file.MarkDamaged();
        break;
      }
      // A surplus field is reported and lands on the first one.
      RECORDFIELD& f = CheckedAt(m_Fields, i);
      const size_t bytes = FieldBytes(f);
      if (f.pData != nullptr)
        file.Read(f.pData, bytes);
      else
        file.Skip(bytes);
    }
    if (!file.Damaged()) LoadStrings(file);
    if (bStripCR != 0)
      for (RECORDSTRING& s : m_Strings)
        if (s.pString != nullptr) StripCR(*s.pString);
  }
  if (nDataVersion != nFileVersion) RegisterFields(nDataVersion);
}

void cRecord::LoadStrings(cRecordFile& file) {
  int32_t count = 0;
  // Every string takes at least its length word.
  if (!file.ReadInt32(count)) return;
  if (count > 0 && static_cast<size_t>(count) > file.Remaining() / 4) {
    file.MarkDamaged();
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    if (m_Strings.empty()) {
      file.MarkDamaged();
      return;
    }
    RECORDSTRING& s = CheckedAt(m_Strings, i);
    int32_t length = 0;
    if (!file.ReadInt32(length)) return;
    // 1 is the empty string, stored without bytes.
    if (length < 1 || (length > 1 && static_cast<size_t>(length) > file.Remaining())) {
      file.MarkDamaged();
      return;
    }
    std::string text;
    if (length > 1) {
      text.resize(static_cast<size_t>(length));
      file.Read(text.data(), text.size());
      const size_t zero = text.find('\0');
      if (zero != std::string::npos) text.resize(zero);
    }
    if (s.pString != nullptr) *s.pString = std::move(text);
  }
}

void cRecord::Save(cRecordFile& file) {
  RegisterFields(nDataVersion);
  file.WriteInt32(static_cast<int32_t>(m_Fields.size()));
  for (const RECORDFIELD& f : m_Fields) {
    const size_t bytes = FieldBytes(f);
    if (f.pData != nullptr) {
      file.Write(f.pData, bytes);
    } else {
      const std::vector<char> zeros(bytes, 0);
      file.Write(zeros.data(), bytes);
    }
  }
  SaveStrings(file);
}

void cRecord::SaveStrings(cRecordFile& file) {
  file.WriteInt32(static_cast<int32_t>(m_Strings.size()));
  for (RECORDSTRING& s : m_Strings) {
    std::string empty;
    std::string& text = s.pString != nullptr ? *s.pString : empty;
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

int32_t cRecord::LoadFromFile(const std::string& name) {
  std::unique_ptr<cRecordFile> file = RecordFileOpenRead(name);
  if (!file) return 0;
  Load(*file);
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
  RegisterFields(nDataVersion);
  for (const RECORDFIELD& f : m_Fields)
    if (f.pData != nullptr) std::memset(f.pData, 0, FieldBytes(f));
  for (RECORDSTRING& s : m_Strings)
    if (s.pString != nullptr) s.pString->clear();
}

void cRecord::CopyFrom(cRecord& source) {
  if (&source == this) return;
  RegisterFields(nDataVersion);
  source.RegisterFields(nDataVersion);
  const size_t fields =
      m_Fields.size() < source.m_Fields.size() ? m_Fields.size() : source.m_Fields.size();
  for (size_t i = 0; i < fields; ++i) {
    const RECORDFIELD& to = m_Fields[i];
    const RECORDFIELD& from = source.m_Fields[i];
    if (to.pData != nullptr && from.pData != nullptr && FieldBytes(to) <= FieldBytes(from))
      std::memmove(to.pData, from.pData, FieldBytes(to));
  }
  const size_t strings =
      m_Strings.size() < source.m_Strings.size() ? m_Strings.size() : source.m_Strings.size();
  for (size_t i = 0; i < strings; ++i)
    if (m_Strings[i].pString != nullptr && source.m_Strings[i].pString != nullptr)
      *m_Strings[i].pString = *source.m_Strings[i].pString;
}

void cRecord::RemoveCR() {
  RegisterFields(nDataVersion);
  for (RECORDSTRING& s : m_Strings)
    if (s.pString != nullptr) StripCR(*s.pString);
}
