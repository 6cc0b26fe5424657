#include "tools/data_dump/coverage_tally.h"

#include <cstdio>
#include <iterator>
#include <utility>

#include "content/cmd_kinds.h"
#include "content/cmd_labels.h"
#include "content/cond_labels.h"
#include "content/flow_labels.h"
#include "content/move_shot_labels.h"
#include "platform/text_codec.h"
#include "project/database.h"
#include "project/effect_labels.h"
#include "project/interface_texts.h"
#include "project/system_data.h"

namespace {

using CoverageLabels = std::vector<std::string>;

// A label list of the program, up to its closing empty entry.
CoverageLabels LabelsUntilEmpty(const char* const* labels) {
  CoverageLabels out;
  for (; (*labels)[0] != '\0'; ++labels) out.push_back(*labels);
  return out;
}

CoverageLabels KindTableLabels(const CMDKIND* table, int32_t count) {
  CoverageLabels out;
  for (int32_t k = 1; k < count; ++k) out.push_back(table[k].pLabel);
  return out;
}

// Effect kinds 1 to n, each with its name and the database entries of it.
template <class T>
CoverageLabels EffectKindLabels(const char* const* names, int32_t count,
                                const std::vector<T>& entries) {
  CoverageLabels out;
  for (int32_t k = 1; k <= count; ++k) {
    std::string label = names[k - 1];
    const char* joint = " (entries";
    for (size_t e = 0; e < entries.size(); ++e) {
      if (entries[e].m_nKind != k) continue;
      label += joint + std::string(" ") + std::to_string(e);
      joint = ",";
    }
    out.push_back(label + (joint[0] == ',' ? ")" : ""));
  }
  return out;
}

// Draw mode 0, plain drawing: effect number 0 (no effect) and any entry of
// kind 0; then the kinds 1 to 16.
CoverageLabels DrawModeLabels() {
  const auto& entries = g_Database.m_CharaEffect;
  std::string plain = "plain drawing (effect 0";
  for (size_t e = 1; e < entries.size(); ++e)
    if (entries[e].m_nKind == 0) plain += ", entry " + std::to_string(e);
  CoverageLabels out{plain + ")"};
  for (std::string& label : EffectKindLabels(CharaEffectKindNames, kCharaEffectKindCount, entries))
    out.push_back(std::move(label));
  return out;
}

// What the player plays each built-in sound for.
constexpr const char* kSystemSoundUses[kSystemSoundCount] = {
    "cursor",        "decide",        "cancel",          "refused",         "pause and map menu",
    "saved",         "ranking kind",  "hit",             "hero dies",       "character killed",
    "bounce block",  "message waits", "message closed",  "time warning",    "stage cleared",
    "extra life",    "ranked",
};

// Each built-in sound with the file the project settings name for it.
CoverageLabels SystemSoundLabels() {
  CoverageLabels out;
  const std::vector<std::string>& files = g_SystemData.vSystemSounds;
  for (size_t n = 0; n < static_cast<size_t>(kSystemSoundCount); ++n)
    out.push_back(std::string(kSystemSoundUses[n]) + " (" +
                  (n < files.size() && !files[n].empty() ? files[n] : std::string("none")) + ")");
  return out;
}

CoverageLabels TitleMusicLabels() {
  const std::vector<int32_t>& music = g_SystemData.vSceneBgm;
  const int32_t entry = music.empty() ? 0 : music[0];
  const auto& bgm = g_Database.m_Bgm;
  if (entry <= 0 || entry >= static_cast<int32_t>(bgm.size())) return {"a MIDI or Ogg file (none)"};
  return {"a MIDI or Ogg file (entry " + std::to_string(entry) + ", " +
          bgm[static_cast<size_t>(entry)].m_strFile + ")"};
}

CoverageLabels SoundLabels() {
  CoverageLabels out;
  const auto& sounds = g_Database.m_Sound;
  for (size_t e = 1; e < sounds.size(); ++e)
    out.push_back(sounds[e].m_strName + " (" + sounds[e].m_strFile + ")");
  return out;
}

struct CoverageVocabularyDef {
  Vocab id;
  const char* name;
  int32_t first;  // the value of the first label
  CoverageLabels (*labels)();
};

// The vocabularies, in the order of Vocab.
const CoverageVocabularyDef kCoverageVocabularies[] = {
    {Vocab::kCommand, "command kind", 1,
     [] { return KindTableLabels(g_CmdKindTable, kCmdKindCount); }},
    {Vocab::kItemCommand, "item command kind", 1,
     [] { return KindTableLabels(g_ItemCmdKindTable.data(), kItemCmdKindCount); }},
    {Vocab::kTrigger, "flow trigger", 0, [] { return LabelsUntilEmpty(g_FlowTriggerLabels); }},
    {Vocab::kCondition, "condition kind", 1,
     [] { return LabelsUntilEmpty(g_CondKindLabels + 1); }},
    {Vocab::kFormation, "shot formation", 0,
     [] { return LabelsUntilEmpty(g_ShotFormationLabels); }},
    {Vocab::kShotMove, "shot movement type", 0,
     [] { return LabelsUntilEmpty(g_ShotMoveTypeLabels); }},
    {Vocab::kDrawMode, "draw mode", 0, DrawModeLabels},
    {Vocab::kScreenEffect, "screen effect", 1,
     [] {
       return EffectKindLabels(ScrEffectKindNames, kScrEffectKindCount, g_Database.m_ScrEffect);
     }},
    {Vocab::kMessagePos, "message position mode", 0,
     [] { return LabelsUntilEmpty(g_MessagePosLabels); }},
    {Vocab::kMessageDisplay, "message display mode", 0,
     [] { return LabelsUntilEmpty(g_MessageTimeLabels); }},
    {Vocab::kMessageOption, "message form", 0,
     [] { return CoverageLabels{"stops the game", "shown or replaced by ID", "erased by ID"}; }},
    {Vocab::kPicture, "picture command", 0,
     [] { return CoverageLabels{"show", "show or replace by ID", "erase by ID", "erase all"}; }},
    {Vocab::kMusic, "music", 0, [] { return CoverageLabels{"MIDI file", "Ogg file"}; }},
    {Vocab::kSound, "sound effect", 1, SoundLabels},
    {Vocab::kSystemSound, "system sound", 0, SystemSoundLabels},
    {Vocab::kTitleMusic, "title music", 0, TitleMusicLabels},
};
static_assert(std::size(kCoverageVocabularies) == static_cast<size_t>(Vocab::kCount));

}  // namespace

CoverageTally::CoverageTally() {
  for (const CoverageVocabularyDef& def : kCoverageVocabularies) {
    CoverageVocabulary vocabulary;
    vocabulary.name = def.name;
    int32_t value = def.first;
    for (std::string& label : def.labels()) {
      CoverageValue v;
      v.value = value++;
      v.label = std::move(label);
      vocabulary.values.push_back(std::move(v));
    }
    vocabularies_.push_back(std::move(vocabulary));
  }
}

const CoverageValue* CoverageTally::Find(Vocab vocab, int32_t value) const {
  const auto& values = vocabularies_[static_cast<size_t>(vocab)].values;
  if (values.empty()) return nullptr;
  const int64_t index = static_cast<int64_t>(value) - values.front().value;
  if (index < 0 || index >= static_cast<int64_t>(values.size())) return nullptr;
  return &values[static_cast<size_t>(index)];
}

void CoverageTally::Note(Vocab vocab, int32_t value, const std::string& where) {
  auto* found = const_cast<CoverageValue*>(Find(vocab, value));
  if (found == nullptr) {
    ++outside_;
    return;
  }
  if (found->count++ == 0) found->firstUse = where;
}

int32_t CoverageTally::UnusedCount() const {
  int32_t unused = 0;
  for (const CoverageVocabulary& vocabulary : vocabularies_)
    for (const CoverageValue& v : vocabulary.values) unused += v.count == 0 ? 1 : 0;
  return unused;
}

std::string CoverageReport(const CoverageTally& tally) {
  std::string out;
  char line[64];
  for (const CoverageVocabulary& vocabulary : tally.Vocabularies()) {
    int32_t used = 0;
    for (const CoverageValue& v : vocabulary.values) used += v.count > 0 ? 1 : 0;
    std::snprintf(line, sizeof line, ": %d of %d used\n", static_cast<int>(used),
                  static_cast<int>(vocabulary.values.size()));
    out += vocabulary.name + std::string(line);
    for (const CoverageValue& v : vocabulary.values) {
      std::snprintf(line, sizeof line, "  %3d ", static_cast<int>(v.value));
      out += line + text::Cp932ToUtf8(v.label);
      if (v.count == 0) {
        out += "  UNUSED\n";
        continue;
      }
      std::snprintf(line, sizeof line, "  x%d  first in ", static_cast<int>(v.count));
      out += line + text::Cp932ToUtf8(v.firstUse) + "\n";
    }
  }
  std::snprintf(line, sizeof line, "unused values: %d\n", static_cast<int>(tally.UnusedCount()));
  out += line;
  if (tally.OutsideCount() > 0) {
    std::snprintf(line, sizeof line, "uses outside their vocabulary: %d\n",
                  static_cast<int>(tally.OutsideCount()));
    out += line;
  }
  return out;
}
