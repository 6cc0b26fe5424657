// The command box and the menu cursor.
#include "scene/menu.h"

#include <algorithm>

#include "core/msgbox.h"
#include "core/strings.h"
#include "media/text/system_fonts.h"
#include "platform/cp932_literal.h"

cMenuCursor g_MenuCursor;

namespace {
constexpr int32_t kMenuRowHeight = 16;
constexpr int32_t kMenuFont = 1;
}  // namespace

int32_t cCmd::CountEnabled(const MenuList& list) {
  int32_t n = 0;
  for (const cNamedValue& e : list)
    if (e.nValue != 0) ++n;
  return n;
}

int32_t cCmd::WidestText(const MenuList& list) {
  int32_t w = 0;
  for (const cNamedValue& e : list)
    if (e.nValue != 0) w = std::max(w, CountChars(e.strText));
  return w;
}

int32_t cCmd::GetCmdNum(int32_t n, const MenuList& list) {
  int32_t row = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].nValue == 0) continue;
    if (row == n) return static_cast<int32_t>(i);
    ++row;
  }
  DebugErrorBoxF("%s", "cCmd::GetCmdNum 番号が不正です！"_sj);
  return 0;
}

int32_t cCmd::GetLeft(int32_t x, const MenuList& list) {
  const int32_t w = WidestText(list);
  if (w == 0) return x;
  return x - ((w + 1) * kMenuRowHeight) / 2;
}

void cCmd::Draw(DDSURFACEDATA* surface, int32_t x, int32_t y, const MenuList& list) {
  const int32_t w = WidestText(list);
  if (w == 0) return;
  const int32_t n = CountEnabled(list);
  cFont& font = g_SystemFont[kMenuFont];
  font.DrawFrame(surface, x, y, (w + 1) * kMenuRowHeight, n * kMenuRowHeight);
  for (int32_t j = 0; j < n; ++j) {
    const cNamedValue& e = list[static_cast<size_t>(GetCmdNum(j, list))];
    font.Draw(surface, x + kMenuRowHeight, y + kMenuRowHeight * j, e.strText, 0);
  }
}

void cMenuCursor::Reset() {
  m_Stack.assign(1, MENUCURSORPOS{});
}

void cMenuCursor::Push(int32_t bCopy) {
  m_Stack.push_back(MENUCURSORPOS{});
  if (bCopy == 1 && m_Stack.size() >= 2) m_Stack.back() = m_Stack[m_Stack.size() - 2];
}

void cMenuCursor::Pop(int32_t mode) {
  if (m_Stack.size() < 2) return;
  const MENUCURSORPOS removed = m_Stack.back();
  m_Stack.pop_back();
  if (mode == 0) m_Stack.back() = MENUCURSORPOS{};
  else if (mode == 2) m_Stack.back() = removed;
}

void cMenuCursor::MoveGrid(uint16_t dir, int32_t left, int32_t top, int32_t dx, int32_t dy,
                           int32_t columns, int32_t rows) {
  if (columns < 0 || rows < 0) return;
  MENUCURSORPOS& pos = Current();
  if (dir & kMenuLeft) --pos.nColumn;
  else if (dir & kMenuRight) ++pos.nColumn;
  if (dir & kMenuUp) --pos.nRow;
  else if (dir & kMenuDown) ++pos.nRow;
  if (pos.nRow < 0) pos.nRow = rows - 1;
  else if (pos.nRow >= rows) pos.nRow = 0;
  if (pos.nColumn < 0) pos.nColumn = columns - 1;
  else if (pos.nColumn >= columns) pos.nColumn = 0;
  pos.x = left + pos.nColumn * dx;
  pos.y = top + pos.nRow * dy;
}

void cMenuCursor::MoveList(uint16_t dir, const MENULISTGEOMETRY& list, int32_t* top,
                           int32_t count, int32_t bPaging) {
  const int32_t axis = list.axis, page = list.page;
  MENUCURSORPOS& pos = Current();
  int32_t& index = axis == 0 ? pos.nColumn : pos.nRow;
  int32_t& first = *top;
  if (dir & kMenuUp) {
    if (index - first <= 0) --first;
    --index;
  } else if (dir & kMenuDown) {
    if (index - first >= page - 1) ++first;
    ++index;
  }
  if (bPaging != 0) {
    if (dir & kMenuRight) {
      if (first == count - page) {
        index = count - 1;
      } else {
        first += page - 1;
        index += page - 1;
      }
    } else if (dir & kMenuLeft) {
      if (first == 0) {
        index = 0;
      } else {
        first -= page - 1;
        index -= page - 1;
      }
    }
  }
  if (index > count - 1) index = count - 1;
  if (index < 0) index = 0;
  first = std::clamp(first, 0, std::max(count - page, 0));
  if (axis == 1) {
    pos.y = list.base + list.step * (index - first);
    pos.x = list.other;
  } else {
    pos.x = list.base + list.step * (index - first);
    pos.y = list.other;
  }
}
