#pragma once
// Field names and printers of records that several kinds print.
#include "content/ed_stage.h"
#include "project/save_data.h"
#include "tools/data_dump/record_json.h"

// The base block of a character definition, in file order.
const RecordNames& EdCharaNames();

// A stage's members, as keys of the open object (stage_kinds.cpp).
void PrintStageMembers(JsonWriter& json, cEdStage& stage);
// Save data's members, as keys of the open object (save_kinds.cpp).
void PrintSaveDataMembers(JsonWriter& json, cSaveData& save);
