#pragma once
// The walk of the coverage report: every record of a project that can use
// a vocabulary value, and the note of each use in a tally, with where it
// was met ("demo-1.stg4_809: placed chara 2, flow 1, command 3").
#include <string>

#include "tools/data_dump/coverage_tally.h"

class cEdPalette;
class cEdStage;
class cEdCmd;
class cEdFlow;

// The definitions of a palette: blocks, characters and items.
void WalkCoveragePalette(CoverageTally& tally, const cEdPalette& palette, const std::string& where);
// A stage's music, its palette and its placed blocks, characters and items.
void WalkCoverageStage(CoverageTally& tally, const cEdStage& stage, const std::string& where);
// One flow: its trigger, its conditions and its commands.
void WalkCoverageFlow(CoverageTally& tally, const cEdFlow& flow, const std::string& where);
// One command: its kind, its conditions, what its kind's parameters choose
// and its nested flows.
void WalkCoverageCmd(CoverageTally& tally, const cEdCmd& cmd, const std::string& where);

// The project settings: each system sound they name whose file is there,
// as the player's sound table lays them out, and the title's music (its
// file there) by its form.
void WalkCoverageSettings(CoverageTally& tally);

// With a project loaded (LoadProject): the settings, the common palette and every stage
// file of the stage folder, in name order.  False, with the file named on
// stderr, when a stage cannot be read.
bool WalkCoverageProject(CoverageTally& tally);
