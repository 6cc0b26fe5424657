#pragma once
// Boot.dat: the drawing mode chosen in the start-up dialog, and whether the
// dialog is shown at the next start.  Start-up reads it with LoadRecordFile
// (a missing or damaged file leaves the defaults); the dialog's start button
// saves it.
#include <cstdint>

#include "core/record.h"

class cBootData : public cRecord {
 public:
  int32_t nDrawMode = 1;  // 1 texture mode, 0 surface mode
  int32_t bNoAsk = 0;     // 1: start without the dialog

  // nDrawMode, bNoAsk; the same at every version.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
};

extern cBootData g_BootData;
