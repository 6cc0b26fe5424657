#pragma once
// The headless stage runner: plays one stage, or one replay, for a number
// of frames without a window and gives back one line per frame.  The same
// stage, seed and input give the same lines, in one process and across
// processes.
//
// The program must be ready as start-up leaves it (the game folder, the
// databases and the project settings loaded; the drawing layer may be
// absent); the runner drives the game scene itself, as the scene manager's
// frame does (the input poll, then the scene's frame), without pacing or
// presenting.  It leaves no scene behind.
#include <cstdint>
#include <string>
#include <vector>

class cEdStage;

struct StageRunOrder {
  // The stage: a stage file (program path), started as the command line
  // starts one (its newest numbered variant, free play).  With `stage`
  // set, that stage made in code is first written to `stageFile` with the
  // stage writer.
  std::string stageFile;
  cEdStage* stage = nullptr;
  // Or a replay (program path), played as the title's replay item plays
  // it; the seed is then not used, and the script only gives the keys
  // that the nested loops and the pause key read live.
  std::string replayFile;
  uint32_t seed = 0;  // stands for the clock the stage takes its seed from
  // Frames to show: the game scene's, and those of the nested loops that
  // stop the game inside a frame.  A nested loop that uses up the frames
  // ends as the window's close ends it, and the run ends with the frame
  // it stopped.
  int32_t frames = 0;
  // The keys, in the input script's text form (media/input/input_script.h);
  // empty: nothing is pressed.
  std::string script;
  // False: no lines are made (a run played for what it does, not watched).
  bool bLines = true;
  // When not empty, replay stream 1 is saved there (program path) at the
  // end, as the save key saves it.
  std::string saveReplayFile;
};

struct StageRunResult {
  bool ok = false;
  std::string error;  // why the run could not start, or the replay not be saved
  // One per frame of the game scene run, when the order asks for lines:
  // "step=S state=T " and the state line with its hash
  // (engine/state/state_line.h).  The run ends early when the game scene
  // gives way to another scene, or after a frame that asked the main
  // window to close.
  std::vector<std::string> lines;
  bool bClosed = false;  // the run ended on a close request
};

StageRunResult RunStage(const StageRunOrder& order);

// The lines of the play step (step 2) by their play frame: the state line
// of each such frame without the scene's step and state, in order.
std::vector<std::string> PlayFrameLines(const std::vector<std::string>& lines);
