#include "engine/commands/display_rows.h"

#include "engine/commands/cmd_table.h"

namespace {

DisplayBodyFn g_Bodies[kDisplayBodyCount] = {};
MessageBodyFn g_MessageBody = nullptr;

}  // namespace

void SetDisplayBody(int32_t body, DisplayBodyFn fn) {
  if (body >= 0 && body < kDisplayBodyCount) g_Bodies[body] = fn;
}

void SetMessageBody(MessageBodyFn fn) { g_MessageBody = fn; }

void ResetDisplayBodies() {
  for (DisplayBodyFn& fn : g_Bodies) fn = nullptr;
  g_MessageBody = nullptr;
}

int32_t RunDisplayBody(int32_t body, cChara& chara, const cEdCmd& cmd) {
  if (body < 0 || body >= kDisplayBodyCount || g_Bodies[body] == nullptr) return 0;
  return g_Bodies[body](chara, cmd);
}

int32_t CmdShowMessage(cChara& chara, const cEdCmd& cmd, int32_t chained) {
  return g_MessageBody != nullptr ? g_MessageBody(chara, cmd, chained) : 0;
}
