#pragma once
// Small record classes for the record-file tests.
#include <string>
#include <vector>

#include "core/record.h"

// The worked example: an int32, three bytes, two strings.
class ExampleRecord : public cRecord {
 public:
  int32_t nValue = 0;
  uint8_t bytes[3] = {};
  std::string strFirst;
  std::string strSecond;

  void RegisterFields(int32_t) override {
    ClearFields();
    AddField(nValue);
    AddField(bytes);
    AddString(strFirst);
    AddString(strSecond);
  }
  size_t RecordBytes() const override { return sizeof(*this); }
};

// A record whose layout changed over versions:
//   nA           always
//   nWide        int16 up to 807 (dropped into the discard slot), int32 from 808
//   dAdded       from 809
//   strName      always
//   strOld       up to 700 only (discarded)
//   strLater     from 808
class VersionedRecord : public cRecord {
 public:
  int32_t nA = 0;
  int32_t nWide = 0;
  double dAdded = 0.0;
  std::string strName;
  std::string strLater;

  void RegisterFields(int32_t version) override {
    ClearFields();
    AddField(nA);
    if (version < 808)
      AddDiscard(2);
    else
      AddField(nWide);
    if (version >= 809) AddField(dAdded);
    AddString(strName);
    if (version <= 700) AddDiscardString();
    if (version >= 808) AddString(strLater);
  }
  size_t RecordBytes() const override { return sizeof(*this); }
};

// A record with a nested list of records and a list of numbers after its
// base block.
class ListRecord : public cRecord {
 public:
  int16_t nTag = 0;
  std::vector<ExampleRecord> children;
  std::vector<int32_t> values;

  void RegisterFields(int32_t) override {
    ClearFields();
    AddField(nTag);
  }
  void Load(cRecordFile& file) override {
    cRecord::Load(file);
    if (!LoadRecordList(file, children, MakeClearedRecord<ExampleRecord>())) return;
    LoadValueList(file, values);
  }
  void Save(cRecordFile& file) override {
    cRecord::Save(file);
    SaveRecordList(file, children);
    SaveValueList(file, values);
  }
};
