#pragma once
// Commands: one step of a flow, or one effect of an item definition.  A
// command names its kind, carries the kind's parameter vector, a few
// fields all kinds share, up to three optional parameter records and a
// list of flows of its own ("フローの変更" gives them to the hero).
//
// The flows are only declared here; include content/ed_flow.h to use them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_cond.h"
#include "content/ed_move.h"
#include "content/ed_shot.h"
#include "content/palette_counts.h"
#include "core/record.h"

class cEdFlow;

class cEdCmd : public cRecord {
 public:
  uint8_t m_nCategory = kCmdCategoryAction;  // 0 action, 1 item command
  uint8_t m_nKind = 0;                       // `g_CmdKindTable` / `g_ItemCmdKindTable`
  std::vector<int32_t> m_Params;             // the kind's parameter count of values
  // "ステージクリア" to a path: the next stage's path.
  std::string m_strName;
  // Optional records, each owned by this command alone: a copy of the
  // command copies them.
  std::shared_ptr<cEdMove> m_pMove;
  std::shared_ptr<cEdShot> m_pShot;
  int16_t m_sDuration = 0;      // tenths of a second; a sword's is its frames' total
  int16_t m_sDurationStep = 0;  // per clone value
  uint8_t m_bNoWait = 0;        // 1: the flow goes on at once
  uint16_t m_wSound = 0;        // Sound index played at the start
  uint8_t m_bSoundOnScreen = 1; // the sound only while the character is on screen
  uint16_t m_wAnime = 0;        // Anime index started with the command
  std::shared_ptr<cCondList> m_pCondList;
  std::vector<cEdFlow> m_Flows;

  // The defaults (SetDefaults).
  cEdCmd();
  cEdCmd(const cEdCmd& source);
  cEdCmd& operator=(const cEdCmd& source);
  cEdCmd(cEdCmd&& source) noexcept;
  cEdCmd& operator=(cEdCmd&& source) noexcept;
  ~cEdCmd() override;

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Cleared, no optional records, sound only on screen.
  void SetDefaults();
  // A fresh default record in place of the current one.
  void NewMove();
  void NewShot();
  void NewCondList();

  // The base block, the optional records, the flows, the parameters, the
  // upgrades of older files, the test-play flows dropped unless kept, then
  // Validate.
  void Load(cRecordFile& file) override;
  // Validate, then all of it.
  void Save(cRecordFile& file) override;
  // Keeps database indexes inside the databases and the parameter vector at
  // its kind's length; validates the conditions and the nested flows.
  void Validate();
  // Keeps palette entries inside the loaded palettes; the same for the
  // nested flows.
  void ValidateRefs(const cPaletteCounts& palettes);

  // The kind's parameter count (0 for a kind outside the tables).
  int32_t ParamCount() const { return CmdParamCount(m_nCategory, m_nKind); }
  // The command's parameter readers.  Param(i): parameter i, bounds-checked
  // as CheckedAt checks it (a bad index is reported).  ParamOrZero(i):
  // parameter i, or 0 for an index outside the vector, unreported.
  int32_t Param(int32_t i) const;
  int32_t ParamOrZero(int32_t i) const;

 private:
  // Whether `cmd` is a command of this command's flows, at any depth.
  bool Holds(const cEdCmd& cmd) const;
  void Upgrade(int32_t fileVersion);
  void ValidateSword();
};

// Reads a count and that many commands (each starting from SetDefaults)
// into the emptied list.  False, with the file damaged, at the first failed
// read.
bool ReadCmds(std::vector<cEdCmd>& cmds, cRecordFile& file);
void WriteCmds(std::vector<cEdCmd>& cmds, cRecordFile& file);

// A sword's duration from its frame times: each taken as a 16-bit value,
// summed, held at 9999 once the sum reaches it.
int16_t SwordDuration(const std::vector<int32_t>& frameTimes);
