#include "project/boot_data.h"

cBootData g_BootData;

void cBootData::RegisterFields(int32_t) {
  ClearFields();
  AddField(nDrawMode);
  AddField(bNoAsk);
}
