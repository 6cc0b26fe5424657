#pragma once
// The small records inside System.dat: a status-bar item, the ranking
// settings of one game mode, a start-up option and a menu entry.
#include <cstdint>
#include <string>
#include <vector>

#include "core/record.h"

// One item of the top status bar.  Items 0 total score, 1 stage score,
// 2 HP gauge, 3 SP gauge, 4 lives.  A new item is all zero with no name.
class cStatusItem : public cRecord {
 public:
  int32_t bShow = 0;
  int32_t bIcon = 0;       // an icon from the status-bar bitmap instead of strName
  std::string strName;
  int32_t bShowValue = 0;  // gauges: the number printed over the gauge
  int32_t nDigits = 0;     // counters: width of the number in 16-pixel characters
  int32_t nThreshold = 0;  // gauges: warning colour at or below this value
  int32_t bPercent = 0;    // nThreshold is a percentage of the maximum

  // bShow, bIcon, nDigits; bShowValue from 204; nThreshold and bPercent
  // from 587; then strName.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Items of files before 204 print their gauge numbers.
  void Load(cRecordFile& file) override;
};

// The ranking settings of one game mode: whether rankings are kept, and
// which of the five kinds are (score, time left, clear time, HP left, SP
// left).  Only bUse is registered; the kinds follow the base block as an
// int32 count and one byte each.
class cMenuFlags : public cRecord {
 public:
  int32_t bUse = 0;
  std::vector<uint8_t> vItems = std::vector<uint8_t>(5, 0);

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // The kinds' list takes the stored count: new entries 0, surplus dropped.
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;
};

// One start-up option: a System.ini key with its default number or text.
class cStartOption : public cRecord {
 public:
  int32_t nKind = 0;  // 0 a number, 1 a text
  std::string strName;
  int32_t nValue = 0;
  std::string strText;

  // nKind, nValue; strName, strText.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
};

// A menu entry: nValue 1 shows it, strText labels it.  A new entry is shown
// with an empty label.
class cNamedValue : public cRecord {
 public:
  uint32_t nValue = 1;
  std::string strText;

  cNamedValue() = default;
  cNamedValue(uint32_t value, const char* text) : nValue(value), strText(text) {}

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
};
