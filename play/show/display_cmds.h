#pragma once
// The bodies of the commands that show things, play music or stop the
// game for a while, installed into the engine's command tables (engine/
// commands/display_rows.h).  Parameters are the command's p0, p1, ...
#include <cstdint>

class cChara;
class cEdCmd;

// Display position modes of effects and pictures.
enum : int32_t {
  kAtScreenCentre = 0,  // the screen's centre
  kAtCharaCentre = 1,   // the executing character's centre
  kAtHeroCentre = 2,    // the hero's centre
  kAtScreenTile = 3,    // a tile of the screen
  kAtStageTile = 4,     // a tile of the stage
};

// The top-left point, in stage pixels, of a w x h thing shown in `mode`
// at tile (tileX, tileY) moved by (dx, dy); halves are truncated.  The
// character's and the hero's centres are those of their drawn rectangles.
// Without a hero, and in a mode outside 0 to 4, the point is the stage's
// origin moved by (dx, dy).
void GetDisplayPos(int32_t w, int32_t h, const cChara& chara, int32_t mode, int32_t tileX,
                   int32_t tileY, int32_t dx, int32_t dy, double& x, double& y);

// The command bodies.  Each returns 0.
int32_t CmdGameWait(cChara& chara, const cEdCmd& cmd);
int32_t CmdMessage(cChara& chara, const cEdCmd& cmd, int32_t chained);
int32_t CmdEffect(cChara& chara, const cEdCmd& cmd);
int32_t CmdCharaEffect(cChara& chara, const cEdCmd& cmd);
int32_t CmdScrEffect(cChara& chara, const cEdCmd& cmd);
int32_t CmdPicture(cChara& chara, const cEdCmd& cmd);
int32_t CmdScreenColor(cChara& chara, const cEdCmd& cmd);
int32_t CmdBackground(cChara& chara, const cEdCmd& cmd);
int32_t CmdPlayBgm(cChara& chara, const cEdCmd& cmd);

// Fills the engine's display rows with the bodies above.
void InstallDisplayCommands();
