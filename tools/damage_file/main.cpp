// damage_file: makes damaged copies of the program's own data files, for
// tools/damage_campaign.sh.
//
//   damage_file KIND DAMAGE IN OUT
//       KIND    option boot window story challenge ranking replay stage
//               database (a database file of media entries, Bgm.dat say)
//       DAMAGE  surplus-field   one field more than the first record's base
//                               block registers (its count one up, and the
//                               bytes of its first field once more)
//               surplus-string  one string more (its count one up, and an
//                               empty string)
//               version0        the version word 0
//               huge-count      the base block's field count 0x7ffffff0
//               cut-version     the file cut inside its version word
//               cut-block       cut inside the base block's fields
//               cut-half        cut at half its size
//               cut-last        its last byte gone
//               flip-SEED       one to four bytes changed, where and how the
//                               seed says (std::mt19937)
//   damage_file mutate-stage SEED IN OUT
//       the stage IN changed by the fuzzers' stage mutator (its records'
//       values, lists and commands), seeded with SEED
//
// The base block damaged is the first record's that has one: the whole
// record of a settings, save, stage or replay file (the stage comes first
// in a replay), the first element of a database, the first list of a
// ranking (for a surplus string the list's first entry, as a list has no
// strings).  Prints what it did; exit 1 when the file is not of the kind's
// form or the mutator refuses it, 2 on bad arguments.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "core/record.h"
#include "core/record_file.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/stage_mutator.h"
#include "project/boot_data.h"
#include "project/db_media.h"
#include "project/option_data.h"
#include "project/ranking.h"
#include "project/save_data.h"
#include "project/window_data.h"

namespace {

using Bytes = std::vector<unsigned char>;

bool ReadBytes(const std::string& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

int32_t Int32At(const Bytes& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return static_cast<int32_t>(v);
}

void PutInt32(Bytes& b, size_t at, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

void InsertInt32(Bytes& b, size_t at, int32_t value) {
  b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), 4, 0);
  PutInt32(b, at, value);
}

// The record whose base block is damaged, and where that block starts.
struct Target {
  std::unique_ptr<cRecord> record;
  size_t offset = 4;
};

bool TargetOf(const std::string& kind, const std::string& damage, Target& t) {
  if (kind == "option") t.record = std::make_unique<cOptionData>();
  else if (kind == "boot") t.record = std::make_unique<cBootData>();
  else if (kind == "window") t.record = std::make_unique<cWindowData>();
  else if (kind == "story" || kind == "challenge") t.record = std::make_unique<cSaveData>();
  else if (kind == "stage" || kind == "replay") t.record = std::make_unique<cEdStage>();
  else if (kind == "database") {
    // The version, the element count, the first element.
    t.record = std::make_unique<cDbBgm>();
    t.offset = 8;
  } else if (kind == "ranking" && damage == "surplus-string") {
    // A list has no strings: the first entry of the first list, after the
    // list's base block and entry count.
    t.record = std::make_unique<cRankEntry>();
    t.offset = 32;
  } else if (kind == "ranking") {
    // The version, the ranking's empty base block, the list count, the
    // first list.
    t.record = std::make_unique<cRankList>();
    t.offset = 16;
  } else {
    return false;
  }
  return true;
}

// The target block as the file holds it: where its fields end and where
// its strings end.  False when the file does not hold it as registered.
struct Block {
  size_t fieldsEnd = 0;
  size_t stringsEnd = 0;
  size_t firstFieldBytes = 0;
};

bool FindBlock(const Bytes& b, Target& t, Block& out) {
  if (b.size() < t.offset + 4) return false;
  const int32_t version = Int32At(b, 0);
  t.record->UseLayout(version);
  const std::vector<RECORDFIELD>& fields = t.record->Fields();
  if (Int32At(b, t.offset) != static_cast<int32_t>(fields.size())) return false;
  size_t at = t.offset + 4;
  for (size_t i = 0; i < fields.size(); ++i) {
    const size_t bytes = static_cast<size_t>(fields[i].nWidth) * static_cast<size_t>(fields[i].nCount);
    if (i == 0) out.firstFieldBytes = bytes;
    at += bytes;
  }
  if (b.size() < at + 4) return false;
  out.fieldsEnd = at;
  const int32_t strings = Int32At(b, at);
  if (strings != static_cast<int32_t>(t.record->Strings().size())) return false;
  at += 4;
  for (int32_t i = 0; i < strings; ++i) {
    if (b.size() < at + 4) return false;
    const int32_t length = Int32At(b, at);
    at += 4;
    if (length < 1) return false;
    if (length > 1) at += static_cast<size_t>(length);
    if (b.size() < at) return false;
  }
  out.stringsEnd = at;
  return true;
}

int Damage(const std::string& kind, const std::string& damage, const std::string& in,
           const std::string& out) {
  Target t;
  if (!TargetOf(kind, damage, t)) {
    std::fprintf(stderr, "damage_file: unknown kind %s\n", kind.c_str());
    return 2;
  }
  Bytes b;
  if (!ReadBytes(in, b)) {
    std::fprintf(stderr, "damage_file: cannot read %s\n", in.c_str());
    return 1;
  }
  Block block;
  const bool found = FindBlock(b, t, block);
  const bool needsBlock = damage == "surplus-field" || damage == "surplus-string" ||
                          damage == "huge-count" || damage == "cut-block";
  if (needsBlock && !found) {
    std::fprintf(stderr, "damage_file: %s holds no %s base block at %zu\n", in.c_str(),
                 kind.c_str(), t.offset);
    return 1;
  }
  if (damage == "surplus-field") {
    // The reader lands a field beyond the registered ones on the first.
    PutInt32(b, t.offset, Int32At(b, t.offset) + 1);
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(block.fieldsEnd),
             block.firstFieldBytes == 0 ? 4 : block.firstFieldBytes, 0);
    std::printf("field %d of %zu bytes at %zu\n", Int32At(b, t.offset), block.firstFieldBytes,
                block.fieldsEnd);
  } else if (damage == "surplus-string") {
    PutInt32(b, block.fieldsEnd, Int32At(b, block.fieldsEnd) + 1);
    InsertInt32(b, block.stringsEnd, 1);
    std::printf("string %d at %zu\n", Int32At(b, block.fieldsEnd), block.stringsEnd);
  } else if (damage == "version0") {
    if (b.size() < 4) return 1;
    PutInt32(b, 0, 0);
    std::printf("version 0\n");
  } else if (damage == "huge-count") {
    PutInt32(b, t.offset, 0x7ffffff0);
    std::printf("field count 0x7ffffff0 at %zu\n", t.offset);
  } else if (damage.rfind("cut-", 0) == 0) {
    size_t keep = 0;
    if (damage == "cut-version") keep = 2;
    else if (damage == "cut-block") keep = (t.offset + 4 + block.fieldsEnd) / 2;
    else if (damage == "cut-half") keep = b.size() / 2;
    else if (damage == "cut-last") keep = b.empty() ? 0 : b.size() - 1;
    else return 2;
    if (keep > b.size()) keep = b.size();
    b.resize(keep);
    std::printf("cut to %zu bytes\n", keep);
  } else if (damage.rfind("flip-", 0) == 0) {
    if (b.empty()) return 1;
    std::mt19937 random(static_cast<uint32_t>(std::stoul(damage.substr(5))));
    const uint32_t flips = 1 + random() % 4;
    for (uint32_t i = 0; i < flips; ++i) {
      const size_t at = random() % b.size();
      const auto mask = static_cast<unsigned char>(1 + random() % 255);
      b[at] ^= mask;
      std::printf("byte %zu ^ 0x%02x\n", at, mask);
    }
  } else {
    std::fprintf(stderr, "damage_file: unknown damage %s\n", damage.c_str());
    return 2;
  }
  return WriteBytes(out, b) ? 0 : 1;
}

int MutateStageFile(const std::string& seed, const std::string& in, const std::string& out) {
  Bytes b;
  if (!ReadBytes(in, b)) return 1;
  nDataVersion = 809;
  std::string bytes(b.begin(), b.end());
  std::minstd_rand random(static_cast<uint32_t>(std::stoul(seed)));
  if (!fuzz::MutateStage(bytes, random)) {
    std::fprintf(stderr, "damage_file: the mutator refused %s\n", in.c_str());
    return 1;
  }
  return WriteBytes(out, Bytes(bytes.begin(), bytes.end())) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: damage_file KIND DAMAGE IN OUT\n"
                 "       damage_file mutate-stage SEED IN OUT\n");
    return 2;
  }
  nDataVersion = 809;
  if (std::strcmp(argv[1], "mutate-stage") == 0) return MutateStageFile(argv[2], argv[3], argv[4]);
  return Damage(argv[1], argv[2], argv[3], argv[4]);
}
