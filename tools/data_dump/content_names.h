#pragma once
// Field names of content records that several kinds print.
#include "tools/data_dump/record_json.h"

// The base block of a character definition, in file order.
const RecordNames& EdCharaNames();
