#include "tools/data_dump/coverage_walk.h"

#include <string>
#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_flow.h"
#include "content/ed_stage.h"
#include "content/palette.h"
#include "core/paths.h"
#include "media/sound/sound_table.h"
#include "platform/host_files.h"
#include "project/database.h"
#include "project/system_data.h"

namespace {

std::string CoveragePlace(const std::string& where, const char* what, size_t index) {
  const char* joint = where.empty() ? "" : where.back() == ':' ? " " : ", ";
  return where + joint + what + " " + std::to_string(index + 1);
}

void NoteConds(CoverageTally& tally, const std::vector<cEdCond>& conds, const std::string& where) {
  for (size_t i = 0; i < conds.size(); ++i)
    tally.Note(Vocab::kCondition, conds[i].m_nKind, CoveragePlace(where, "condition", i));
}

// A database entry's file as music: MIDI or Ogg by its extension; false
// when it is neither.
bool NoteMusic(CoverageTally& tally, int32_t entry, const std::string& where) {
  const auto& bgm = g_Database.m_Bgm;
  if (entry <= 0 || entry >= static_cast<int32_t>(bgm.size())) return false;
  std::string ext;
  GetExtension(ext, bgm[static_cast<size_t>(entry)].m_strFile);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const int32_t form = ext == "mid" || ext == "midi" ? 0 : ext == "ogg" ? 1 : -1;
  if (form >= 0) tally.Note(Vocab::kMusic, form, where);
  return form >= 0;
}

// An effect command's database entry as the kind of that entry.
template <class T>
void NoteEffectKind(CoverageTally& tally, Vocab vocab, const std::vector<T>& entries,
                    int32_t entry, const std::string& where) {
  if (entry > 0 && entry < static_cast<int32_t>(entries.size()))
    tally.Note(vocab, entries[static_cast<size_t>(entry)].m_nKind, where);
}

// An effect command's entry: 0 is no effect, drawn plainly (draw mode 0).
void NoteCharaEffectCmd(CoverageTally& tally, int32_t entry, const std::string& where) {
  if (entry == 0)
    tally.Note(Vocab::kDrawMode, 0, where);
  else
    NoteEffectKind(tally, Vocab::kDrawMode, g_Database.m_CharaEffect, entry, where);
}

void NoteSound(CoverageTally& tally, int32_t entry, const std::string& where) {
  if (entry > 0) tally.Note(Vocab::kSound, entry, where);
}

// What the parameters of one action kind choose; item commands of the same
// body take the same rule.
struct CoverageCmdRule {
  int32_t actionKind;
  void (*note)(CoverageTally&, const cEdCmd&, const std::string&);
};

void NoteShotFormation(CoverageTally& tally, const cEdCmd& cmd, const std::string& where) {
  if (cmd.m_pShot) tally.Note(Vocab::kFormation, cmd.m_pShot->m_nFormation, where);
}

const CoverageCmdRule kCoverageCmdRules[] = {
    {kCmdShot,
     [](CoverageTally& t, const cEdCmd& c, const std::string& w) {
       NoteShotFormation(t, c, w);
       if (c.m_pShot) t.Note(Vocab::kShotMove, c.m_pShot->m_nMoveType, w);
     }},
    {kCmdBlockSummon, NoteShotFormation},
    {kCmdCharaSummon, NoteShotFormation},
    {kCmdItemSummon, NoteShotFormation},
    {kCmdMessage,
     [](CoverageTally& t, const cEdCmd& c, const std::string& w) {
       const bool byId = c.ParamOrZero(12) != 0;
       const bool erase = c.ParamOrZero(15) != 0;
       if (!erase) {
         t.Note(Vocab::kMessagePos, c.ParamOrZero(0), w);
         t.Note(Vocab::kMessageDisplay, c.ParamOrZero(6), w);
         if (c.ParamOrZero(8) != 0) t.Note(Vocab::kMessageOption, 0, w);
       }
       if (byId) t.Note(Vocab::kMessageOption, erase ? 2 : 1, w);
     }},
    {kCmdCharaEffect,
     [](CoverageTally& t, const cEdCmd& c, const std::string& w) {
       NoteCharaEffectCmd(t, c.ParamOrZero(0), w);
     }},
    {kCmdScrEffect,
     [](CoverageTally& t, const cEdCmd& c, const std::string& w) {
       NoteEffectKind(t, Vocab::kScreenEffect, g_Database.m_ScrEffect, c.ParamOrZero(0), w);
     }},
    {kCmdPicture,
     [](CoverageTally& t, const cEdCmd& c, const std::string& w) {
       const bool show = c.ParamOrZero(0) != 0;
       const bool byId = c.ParamOrZero(12) != 0;
       t.Note(Vocab::kPicture, show ? (byId ? 1 : 0) : (byId ? 2 : 3), w);
     }},
    {kCmdPlaySound,
     [](CoverageTally& t, const cEdCmd& c, const std::string& w) {
       NoteSound(t, c.ParamOrZero(0), w);
     }},
    {kCmdPlayBgm,
     [](CoverageTally& t, const cEdCmd& c, const std::string& w) {
       NoteMusic(t, c.ParamOrZero(0), w);
     }},
};

void WalkCharaCoverage(CoverageTally& tally, const cEdChara& chara, const std::string& where) {
  NoteConds(tally, chara.m_Conds, where);
  NoteEffectKind(tally, Vocab::kDrawMode, g_Database.m_CharaEffect, chara.m_sCharaEffect1,
                 where + " (start effect)");
  NoteEffectKind(tally, Vocab::kDrawMode, g_Database.m_CharaEffect, chara.m_sCharaEffect2,
                 where + " (death effect)");
  for (size_t i = 0; i < chara.m_Flows.size(); ++i)
    WalkCoverageFlow(tally, chara.m_Flows[i], CoveragePlace(where, "flow", i));
}

void WalkItemCoverage(CoverageTally& tally, const cEdItem& item, const std::string& where) {
  NoteConds(tally, item.m_Conds, where);
  NoteSound(tally, item.m_sSound, where + " (taken)");
  for (size_t i = 0; i < item.m_Cmds.size(); ++i)
    WalkCoverageCmd(tally, item.m_Cmds[i], CoveragePlace(where, "command", i));
}

template <class T>
void WalkCoverageList(CoverageTally& tally, const std::vector<T>& list, const std::string& where,
              const char* what, void (*walk)(CoverageTally&, const T&, const std::string&)) {
  for (size_t i = 0; i < list.size(); ++i) walk(tally, list[i], CoveragePlace(where, what, i));
}

void WalkBlockCoverage(CoverageTally& tally, const cEdBlock& block, const std::string& where) {
  NoteConds(tally, block.m_Conds, where);
}

}  // namespace

void WalkCoverageCmd(CoverageTally& tally, const cEdCmd& cmd, const std::string& where) {
  tally.Note(cmd.m_nCategory == kCmdCategoryItem ? Vocab::kItemCommand : Vocab::kCommand,
             cmd.m_nKind, where);
  NoteSound(tally, cmd.m_wSound, where + " (start sound)");
  if (cmd.m_pCondList) NoteConds(tally, cmd.m_pCondList->m_Conds, where);
  const int32_t kind = ActionKindOf(cmd.m_nCategory, cmd.m_nKind);
  for (const CoverageCmdRule& rule : kCoverageCmdRules)
    if (rule.actionKind == kind) rule.note(tally, cmd, where);
  for (size_t i = 0; i < cmd.m_Flows.size(); ++i)
    WalkCoverageFlow(tally, cmd.m_Flows[i], CoveragePlace(where, "flow", i));
}

void WalkCoverageFlow(CoverageTally& tally, const cEdFlow& flow, const std::string& where) {
  tally.Note(Vocab::kTrigger, flow.m_nTrigger, where);
  NoteConds(tally, flow.m_Conds, where);
  for (size_t i = 0; i < flow.m_Cmds.size(); ++i)
    WalkCoverageCmd(tally, flow.m_Cmds[i], CoveragePlace(where, "command", i));
}

void WalkCoveragePalette(CoverageTally& tally, const cEdPalette& palette, const std::string& where) {
  WalkCoverageList<cEdBlock>(tally, palette.m_Blocks, where, "block", WalkBlockCoverage);
  WalkCoverageList<cEdChara>(tally, palette.m_Charas, where, "chara", WalkCharaCoverage);
  WalkCoverageList<cEdItem>(tally, palette.m_Items, where, "item", WalkItemCoverage);
}

void WalkCoverageStage(CoverageTally& tally, const cEdStage& stage, const std::string& where) {
  NoteMusic(tally, stage.m_nBgm, where + " (stage music)");
  WalkCoveragePalette(tally, stage.m_Palette, where + " palette");
  WalkCoverageList<cEdBlock>(tally, stage.m_PlacedBlocks, where, "placed block", WalkBlockCoverage);
  WalkCoverageList<cEdChara>(tally, stage.m_PlacedCharas, where, "placed chara", WalkCharaCoverage);
  WalkCoverageList<cEdItem>(tally, stage.m_PlacedItems, where, "placed item", WalkItemCoverage);
}

void WalkCoverageSettings(CoverageTally& tally) {
  std::vector<std::string> database;
  for (const cDbSound& sound : g_Database.m_Sound) database.push_back(sound.m_strFile);
  std::vector<SOUNDENTRY> entries;
  std::vector<SOUNDPARAM> params;
  BuildSoundTable(g_SystemData.vSystemSounds, database, entries, params);
  for (size_t n = 0; n < static_cast<size_t>(kBuiltInSoundCount); ++n) {
    const std::string& file = params[n].strFile;
    if (!file.empty() && host::IsFile(file))
      tally.Note(Vocab::kSystemSound, static_cast<int32_t>(n),
                 "System.dat: system sound " + std::to_string(n));
  }
  const std::vector<int32_t>& music = g_SystemData.vSceneBgm;
  const int32_t title = music.empty() ? 0 : music[0];
  const auto& bgm = g_Database.m_Bgm;
  if (title <= 0 || title >= static_cast<int32_t>(bgm.size()) ||
      !host::IsFile(bgm[static_cast<size_t>(title)].m_strFile))
    return;
  if (NoteMusic(tally, title, "System.dat: title music"))
    tally.Note(Vocab::kTitleMusic, 0, "System.dat: title music");
}
