#pragma once
// Byte layouts of the world map file, written field by field as each
// version stored them, for the world-map tests.
#include <cstdint>
#include <string>
#include <vector>

#include "project/world_map.h"
#include "tests/project/database_fixture.h"

using WorldMapFixture = DatabaseFixture;

// An entry's fourteen numbers in file order (kind to set value) and its two
// texts.  A file of version 208 or lower holds the first ten numbers, one
// up to 757 the first eleven.
struct EntryBytes {
  int32_t numbers[14] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  std::string caption;
  std::string stageFile;

  static int32_t FieldCount(int32_t version) { return version <= 208 ? 10 : version <= 757 ? 11 : 14; }

  ByteWriter At(int32_t version) const {
    ByteWriter w;
    const int32_t count = FieldCount(version);
    w.i32(count);
    for (int32_t i = 0; i < count; ++i) w.i32(numbers[i]);
    return w.i32(2).str(caption).str(stageFile);
  }
};

struct IconBytes {
  int32_t x = 0, y = 0;
  std::string name;
  std::vector<EntryBytes> entries;

  ByteWriter At(int32_t version) const {
    ByteWriter w;
    w.i32(2).i32(x).i32(y).i32(1).str(name).i32(static_cast<int32_t>(entries.size()));
    for (const EntryBytes& e : entries) w.bytes(e.At(version).data());
    return w;
  }
};

struct ChipBytes {
  int32_t extra = 0, block = 0, graphic = 0;
  std::string extraText, name;

  ByteWriter At() const {
    return ByteWriter().i32(3).i32(extra).i32(block).i32(graphic).i32(2).str(extraText).str(name);
  }
};

// A whole map file: the version word, then the map as `version` wrote it.
struct MapBytes {
  // nWidth, nHeight, nPitch, nPitch_Shift, nStartX, nStartY, nBackColor,
  // bBackPicture.
  int32_t numbers[8] = {2, 2, 2, 1, 0, 0, 16, 0};
  std::string name = "map", backPicture;
  std::vector<ChipBytes> chips = {ChipBytes{0, 1, 0, "", "wall"}, ChipBytes{0, 0, 1, "", "grass"}};
  std::vector<uint32_t> cells = {0, 1, 1, 0};
  std::vector<IconBytes> icons, icons2;

  ByteWriter At(int32_t version) const {
    ByteWriter w;
    w.i32(version).i32(8);
    for (int32_t n : numbers) w.i32(n);
    w.i32(2).str(name).str(backPicture).i32(static_cast<int32_t>(chips.size()));
    for (const ChipBytes& c : chips) w.bytes(c.At().data());
    w.i32(static_cast<int32_t>(cells.size()));
    for (uint32_t c : cells) w.u32(c);
    for (const std::vector<IconBytes>* list : {&icons, &icons2}) {
      w.i32(static_cast<int32_t>(list->size()));
      for (const IconBytes& icon : *list) w.bytes(icon.At(version).data());
    }
    return w;
  }
};
