#include "project/window_data.h"

#include "project/user_files.h"

cWindowData g_WindowData;

void cWindowData::RegisterFields(int32_t) {
  ClearFields();
  AddField(x);
  AddField(y);
  AddField(width);
  AddField(height);
  AddField(bMaximized);
}

void cWindowData::Set(int32_t newX, int32_t newY, int32_t newWidth, int32_t newHeight,
                      int32_t maximized) {
  x = newX;
  y = newY;
  width = newWidth;
  height = newHeight;
  bMaximized = maximized;
}

namespace {

int32_t Within(int32_t value, int32_t lowest, int32_t highest) {
  if (value < lowest) return lowest;
  if (value > highest) return highest;
  return value;
}

}  // namespace

void cWindowData::Clamp(const RECT& usable) {
  x = Within(x, usable.left, usable.right);
  y = Within(y, usable.top, usable.bottom);
}

int32_t LoadWindowData(cWindowData& data, const std::string& path, const RECT& usable,
                       FileNotRead* why) {
  if (!LoadRecordFile(data, path, kSettingsFile.maxBytes, why)) return 0;
  data.Clamp(usable);
  return 1;
}
