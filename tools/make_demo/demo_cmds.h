#pragma once
// The flow and item commands the demo's stages are made of, and the
// characters and items that carry them.
#include <cstdint>
#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_chara.h"
#include "content/ed_flow.h"
#include "content/ed_item.h"

namespace demo {

// Key-state entries: directions 1 left and 2 right, buttons from entry 11.
constexpr int32_t kKeyStateCount = 19;
constexpr int32_t kKeyLeft = 1;
constexpr int32_t kKeyRight = 2;
constexpr int32_t kKeyButton1 = 11;
constexpr int32_t kKeyButton2 = 12;

// Movement directions of movement and shot records.
constexpr uint8_t kDirForward = 0;
constexpr uint8_t kDirLeft = 2;
constexpr uint8_t kDirRight = 3;

// A command of `kind` lasting `tenths`, its parameters filled up with 0.
cEdCmd Cmd(uint8_t kind, int16_t tenths, std::vector<int32_t> params = {});
// An item command of the action kind `actionKind`.
cEdCmd ItemCmd(uint8_t actionKind, std::vector<int32_t> params = {});
// An item command running one code line.
cEdCmd CodeItemCmd(const char* code);
// A walk of `tenths` (0: one step) in `direction` at `speed` tenths of a
// pixel per frame.
cEdCmd Walk(uint8_t kind, uint8_t direction, int16_t speed, int16_t tenths, bool keepFacing);
// One shot forward (or aimed, by the movement type) that flies `range`
// half blocks.
cEdCmd Shoot(uint16_t picture, uint8_t moveType, int16_t speed, int16_t range);
// A jump up to 8 half blocks high, lower when button 1 is let go early,
// with the project's sound 1.
cEdCmd Jump();
// A key condition: the key of `entry` is down, however long.
cEdKeyCond KeyDown(int32_t entry);
// A flow that always runs.
cEdFlow Flow(std::vector<cEdCmd> cmds);
// A flow started by a key: `whileHeld` starts it again in every frame the
// key stays down; otherwise only when it goes down.
cEdFlow KeyFlow(int32_t entry, bool whileHeld, std::vector<cEdCmd> cmds);
// A computer character of a character sheet column and faction.
cEdChara Computer(const char* name, int16_t picture, uint8_t faction);
// An item of an item cell with its commands.
cEdItem Item(const char* name, int16_t picture, std::vector<cEdCmd> cmds);

}  // namespace demo
