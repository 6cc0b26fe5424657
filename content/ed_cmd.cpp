#include "content/ed_cmd.h"

#include "content/ed_flow.h"
#include "content/editor_switches.h"
#include "content/flow_repeats.h"
#include "core/fresh_record.h"
#include "core/checked.h"
#include "core/version.h"

namespace {

template <class T>
std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& record) {
  return record ? std::make_shared<T>(*record) : nullptr;
}

}  // namespace

cEdCmd::cEdCmd() { SetDefaults(); }

cEdCmd::cEdCmd(const cEdCmd& source)
    : cRecord(source),
      m_nCategory(source.m_nCategory),
      m_nKind(source.m_nKind),
      m_Params(source.m_Params),
      m_strName(source.m_strName),
      m_pMove(DeepCopy(source.m_pMove)),
      m_pShot(DeepCopy(source.m_pShot)),
      m_sDuration(source.m_sDuration),
      m_sDurationStep(source.m_sDurationStep),
      m_bNoWait(source.m_bNoWait),
      m_wSound(source.m_wSound),
      m_bSoundOnScreen(source.m_bSoundOnScreen),
      m_wAnime(source.m_wAnime),
      m_pCondList(DeepCopy(source.m_pCondList)),
      m_Flows(source.m_Flows) {}

cEdCmd& cEdCmd::operator=(const cEdCmd& source) {
  if (this == &source) return *this;
  // When one command lives inside the other's flows, the source is copied
  // whole before anything here changes.
  if (Holds(source) || source.Holds(*this)) {
    cEdCmd copy(source);
    return *this = std::move(copy);
  }
  // Otherwise member by member, the lists keeping the room they have.
  cRecord::operator=(source);
  m_nCategory = source.m_nCategory;
  m_nKind = source.m_nKind;
  m_Params = source.m_Params;
  m_strName = source.m_strName;
  m_pMove = DeepCopy(source.m_pMove);
  m_pShot = DeepCopy(source.m_pShot);
  m_sDuration = source.m_sDuration;
  m_sDurationStep = source.m_sDurationStep;
  m_bNoWait = source.m_bNoWait;
  m_wSound = source.m_wSound;
  m_bSoundOnScreen = source.m_bSoundOnScreen;
  m_wAnime = source.m_wAnime;
  m_pCondList = DeepCopy(source.m_pCondList);
  m_Flows = source.m_Flows;
  return *this;
}

bool cEdCmd::Holds(const cEdCmd& cmd) const {
  for (const cEdFlow& flow : m_Flows)
    for (const cEdCmd& inner : flow.m_Cmds)
      if (&inner == &cmd || inner.Holds(cmd)) return true;
  return false;
}

cEdCmd::cEdCmd(cEdCmd&&) noexcept = default;
cEdCmd& cEdCmd::operator=(cEdCmd&&) noexcept = default;
cEdCmd::~cEdCmd() = default;

void cEdCmd::RegisterFields(int32_t) {
  ClearFields();
  AddField(m_nCategory);
  AddField(m_nKind);
  AddField(m_sDuration);
  AddField(m_sDurationStep);
  AddField(m_bNoWait);
  AddField(m_wSound);
  AddField(m_bSoundOnScreen);
  AddField(m_wAnime);
  AddString(m_strName);
}

void cEdCmd::SetDefaults() {
  Clear();
  m_pMove.reset();
  m_pShot.reset();
  m_pCondList.reset();
  m_bSoundOnScreen = 1;
}

void cEdCmd::NewMove() { m_pMove = std::make_shared<cEdMove>(); }
void cEdCmd::NewShot() { m_pShot = std::make_shared<cEdShot>(); }
void cEdCmd::NewCondList() { m_pCondList = std::make_shared<cCondList>(); }

void cEdCmd::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  if (!LoadOptionalFreshRecord(file, m_pMove)) return;
  if (!LoadOptionalFreshRecord(file, m_pShot)) return;
  if (nFileVersion >= 764 && !LoadOptionalFreshRecord(file, m_pCondList)) return;
  if (!ReadFlows(m_Flows, file)) return;
  if (!LoadValueList(file, m_Params)) return;
  if (nFileVersion < kCurrentDataVersion) Upgrade(nFileVersion);
  if (!KeepTestPlayFlows()) DropTestPlayFlows(m_Flows);
  Validate();
}

void cEdCmd::Save(cRecordFile& file) {
  Validate();
  cRecord::Save(file);
  SaveOptionalRecord(file, m_pMove);
  SaveOptionalRecord(file, m_pShot);
  SaveOptionalRecord(file, m_pCondList);
  WriteFlows(m_Flows, file);
  SaveValueList(file, m_Params);
}

bool ReadCmds(std::vector<cEdCmd>& cmds, cRecordFile& file) {
  if (cFlowRepeatsScope* repeats = CurrentFlowRepeats())
    return LoadRecordListRepeats(file, cmds, FreshRecord<cEdCmd>(), repeats->cmds, FlowNesting());
  return LoadRecordListMade(file, cmds, []() -> const cEdCmd& { return FreshRecord<cEdCmd>(); });
}

void WriteCmds(std::vector<cEdCmd>& cmds, cRecordFile& file) { SaveRecordList(file, cmds); }

int32_t cEdCmd::Param(int32_t i) const { return CheckedAt(m_Params, i); }

int32_t cEdCmd::ParamOrZero(int32_t i) const {
  return i >= 0 && static_cast<size_t>(i) < m_Params.size() ? m_Params[static_cast<size_t>(i)] : 0;
}
