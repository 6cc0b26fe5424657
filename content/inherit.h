#pragma once
// Inheritance of property groups: a block, character or item definition
// names an entry of the common or the stage palette and flags groups of
// its properties; when the definition is loaded, every flagged group is
// copied from that entry over its own values.
//
// The copy is made once, from the entry as it stands at that moment, and
// never follows the entry's own reference further: an entry that names
// itself, or two entries that name each other, cost one copy each.
#include <cstddef>
#include <cstdint>

#include "content/palette_lookup.h"

// Copies one group of members from a template to a definition.
template <class T>
using InheritGroup = void (*)(T& to, const T& from);

// The rule for a definition `def` with the members m_nInheritSource,
// m_sInheritIndex and m_InheritFlags, its kind's group table, and the
// lookup of its kind's palette entries:
// - index 0 or source 0: nothing happens;
// - source 1 or 2: an index outside that palette's list (or a palette that
//   is not there) sets the source to 0 and keeps the index; otherwise the
//   entry is the template;
// - any other source: the definition is its own template;
// - flag i (i below both the number of flags and of groups) copies group i.
template <class T, size_t N>
void InheritGroups(T& def, const InheritGroup<T> (&groups)[N],
                   const T* (*find)(int32_t ref, int32_t index)) {
  if (def.m_sInheritIndex == 0 || def.m_nInheritSource == kPaletteRefNone) return;
  if (def.m_nInheritSource != kPaletteRefCommon && def.m_nInheritSource != kPaletteRefStage)
    return;
  const T* model = find(def.m_nInheritSource, def.m_sInheritIndex);
  if (model == nullptr) {
    def.m_nInheritSource = kPaletteRefNone;
    return;
  }
  if (model == &def) return;
  const size_t count = def.m_InheritFlags.size() < N ? def.m_InheritFlags.size() : N;
  for (size_t i = 0; i < count; ++i)
    if (def.m_InheritFlags[i] != 0) groups[i](def, *model);
}
