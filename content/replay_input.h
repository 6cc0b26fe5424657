#pragma once
// The input of one attempt at a stage, kept for a replay: the random seed
// the stage started with and, frame by frame, the two 16-bit input words of
// the first player (the direction word and the button word), each word
// coded on its own as runs of one value held for a number of frames.
//
// Stored after the base block (one int32 field, the seed; no strings): the
// direction values (an int32 count, int16 values), the button values, the
// direction run lengths and the button run lengths (each an int32 count,
// int32 values).  A stream whose run-length lists do not match its value
// lists, or that holds a run shorter than one frame, is damaged: the
// recorder never writes one.
#include <cstdint>
#include <vector>

#include "core/record.h"

// The longest run a stream holds; a value held longer starts a new run of
// the same value.
constexpr int32_t kReplayRunCap = INT32_MAX;

class cReplayInput : public cRecord {
 public:
  int32_t nSeed = 0;
  std::vector<int16_t> vDirValues;
  std::vector<int16_t> vButtonValues;
  std::vector<int32_t> vDirRuns;
  std::vector<int32_t> vButtonRuns;

  // Playback cursors, not stored: the run being played of each stream and
  // the frames of it already played.
  int32_t nDirRun = 0;
  int32_t nButtonRun = 0;
  int32_t nDirFrames = 0;
  int32_t nButtonFrames = 0;

  // Not stored: the version of the file the stream was read from (the
  // current data version for a recorded one).
  int32_t nFileVersion = 0;

  cReplayInput();
  // Copies the seed and the four lists; the cursors are not copied.
  cReplayInput(const cReplayInput& source);
  cReplayInput& operator=(const cReplayInput& source);

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Seed 0, the lists emptied, the cursors 0.
  void Clear();
  void ResetCursors();
  // The base block, then the four lists; stops at the first damage.
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;

  // Appends one frame: words[0] the direction word, words[1] the button
  // word.
  void RecordFrame(const int16_t (&words)[2]);
  // Plays one frame into `words`: 0, or 1 (and `words` untouched) once
  // either stream has run out.
  int32_t PlayFrame(int16_t (&words)[2]);
};

// The input of this attempt and of the previous one.
extern cReplayInput g_ReplayStream;
extern cReplayInput g_ReplayStream2;

// Movement direction codes for an input direction state (0 none, 1 left,
// 2 right, 3 up, 4 down, 5 up-left, 6 down-left, 7 up-right, 8 down-right,
// 9 the remaining state).  With no direction the code follows the facing
// (3 when `facing` is non-zero, else 2); state 9 gives 0 when `loose` is
// set and is otherwise read as no direction.  While a replay plays back,
// `playbackVersion` is the version of its file, which decides in place of
// `loose`: up to 777 loose, 778 and 779 not loose, from 780 the caller's
// flag; -1 outside playback.
int32_t MapInputDirection(int32_t state, int32_t loose, int32_t facing,
                          int32_t playbackVersion = -1);
