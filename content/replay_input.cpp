#include "content/replay_input.h"

#include "core/version.h"

cReplayInput g_ReplayStream;
cReplayInput g_ReplayStream2;

cReplayInput::cReplayInput() : nFileVersion(kCurrentDataVersion) {
  UseLayout(nDataVersion);
}

cReplayInput::cReplayInput(const cReplayInput& source) : cRecord(source) {
  UseLayout(nDataVersion);
  *this = source;
}

cReplayInput& cReplayInput::operator=(const cReplayInput& source) {
  if (this == &source) return *this;
  cRecord::operator=(source);
  nSeed = source.nSeed;
  vDirValues = source.vDirValues;
  vButtonValues = source.vButtonValues;
  vDirRuns = source.vDirRuns;
  vButtonRuns = source.vButtonRuns;
  nFileVersion = source.nFileVersion;
  return *this;
}

void cReplayInput::RegisterFields(int32_t) {
  ClearFields();
  AddField(nSeed);
}

void cReplayInput::Clear() {
  cRecord::Clear();
  vDirValues.clear();
  vButtonValues.clear();
  vDirRuns.clear();
  vButtonRuns.clear();
  ResetCursors();
}

void cReplayInput::ResetCursors() {
  nDirRun = nButtonRun = nDirFrames = nButtonFrames = 0;
}

namespace {

bool RunsHold(const std::vector<int16_t>& values, const std::vector<int32_t>& runs) {
  if (values.size() != runs.size()) return false;
  for (int32_t run : runs)
    if (run < 1) return false;
  return true;
}

void Append(std::vector<int16_t>& values, std::vector<int32_t>& runs, int16_t word) {
  // Both lists grow together, so the last run belongs to the last value.
  if (!values.empty() && values.size() == runs.size() && values.back() == word &&
      runs.back() < kReplayRunCap) {
    ++runs.back();
    return;
  }
  values.push_back(word);
  runs.resize(values.size(), 1);
  runs.back() = 1;
}

// One frame of one stream; false when it has run out.
bool Play(const std::vector<int16_t>& values, const std::vector<int32_t>& runs, int32_t& run,
          int32_t& frames, int16_t& word) {
  const size_t size = values.size() < runs.size() ? values.size() : runs.size();
  if (run < 0 || static_cast<size_t>(run) >= size) return false;
  word = values[static_cast<size_t>(run)];
  if (++frames >= runs[static_cast<size_t>(run)]) {
    ++run;
    frames = 0;
  }
  return true;
}

bool RunOut(size_t size, size_t runs, int32_t run) {
  const size_t n = size < runs ? size : runs;
  return run < 0 || static_cast<size_t>(run) >= n;
}

}  // namespace

void cReplayInput::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  if (!LoadValueList(file, vDirValues) || !LoadValueList(file, vButtonValues) ||
      !LoadValueList(file, vDirRuns) || !LoadValueList(file, vButtonRuns))
    return;
  if (!RunsHold(vDirValues, vDirRuns) || !RunsHold(vButtonValues, vButtonRuns))
    file.MarkDamaged();
}

void cReplayInput::Save(cRecordFile& file) {
  cRecord::Save(file);
  SaveValueList(file, vDirValues);
  SaveValueList(file, vButtonValues);
  SaveValueList(file, vDirRuns);
  SaveValueList(file, vButtonRuns);
}

void cReplayInput::RecordFrame(const int16_t (&words)[2]) {
  Append(vDirValues, vDirRuns, words[0]);
  Append(vButtonValues, vButtonRuns, words[1]);
}

int32_t cReplayInput::PlayFrame(int16_t (&words)[2]) {
  // Either stream running out ends the playback, before anything is played.
  if (RunOut(vDirValues.size(), vDirRuns.size(), nDirRun) ||
      RunOut(vButtonValues.size(), vButtonRuns.size(), nButtonRun))
    return 1;
  Play(vDirValues, vDirRuns, nDirRun, nDirFrames, words[0]);
  Play(vButtonValues, vButtonRuns, nButtonRun, nButtonFrames, words[1]);
  return 0;
}

int32_t MapInputDirection(int32_t state, int32_t loose, int32_t facing, int32_t playbackVersion) {
  static constexpr int32_t kCodes[9] = {0, 2, 3, 6, 7, 8, 9, 10, 11};
  if (playbackVersion >= 0) {
    if (playbackVersion <= 777)
      loose = 1;
    else if (playbackVersion <= 779)
      loose = 0;
  }
  if (state >= 1 && state <= 8) return kCodes[state];
  if (state == 9 && loose != 0) return 0;
  return facing != 0 ? 3 : 2;
}
