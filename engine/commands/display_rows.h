#pragma once
// The rows of the command tables whose bodies show things: the game wait,
// messages, animation effects, character and screen effects, pictures, the
// screen colour, background layers and music.  Their bodies belong to the
// stage picture above the engine, which installs them at start-up; a row
// whose body is not installed does nothing.
#include <cstdint>

class cChara;
class cEdCmd;

enum : int32_t {
  kDisplayGameWait = 0,
  kDisplayEffect,
  kDisplayCharaEffect,
  kDisplayScrEffect,
  kDisplayPicture,
  kDisplayScreenColor,
  kDisplayBackground,
  kDisplayPlayBgm,
  kDisplayBodyCount
};

using DisplayBodyFn = int32_t (*)(cChara& chara, const cEdCmd& cmd);
// `chained`: the message continues the window an earlier one left open.
using MessageBodyFn = int32_t (*)(cChara& chara, const cEdCmd& cmd, int32_t chained);

// Installs one body (nullptr: the row does nothing again); a number
// outside the rows is ignored.
void SetDisplayBody(int32_t body, DisplayBodyFn fn);
void SetMessageBody(MessageBodyFn fn);
// Every row back to doing nothing.
void ResetDisplayBodies();

// Runs the installed body; 0 when there is none.
int32_t RunDisplayBody(int32_t body, cChara& chara, const cEdCmd& cmd);
template <int32_t kBody>
int32_t DisplayRow(cChara& chara, const cEdCmd& cmd) {
  return RunDisplayBody(kBody, chara, cmd);
}
