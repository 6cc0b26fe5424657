#include "fuzz/support/fuzz_input.h"

#include <vector>

#include "media/input/input.h"

namespace fuzz {

void PollScript(const InputScript& script, int64_t polls) {
  g_Input.assign(1, cInput());
  g_Input[0].InitButtonMasks();
  g_Input[0].SetRepeat(18, 6);
  cInput other;
  other.InitButtonMasks();
  volatile int64_t sink = 0;
  ScriptedInput scripted(script);
  for (int64_t i = 0; i < polls; ++i) {
    PollInput(g_Input);
    cInput& in = g_Input[0];
    in.RecordHistory();
    in.UpdateEvents();
    in.ApplyRepeat();
    in.LatchButtons(static_cast<uint16_t>(i & 0xFF));
    sink = sink + in.GetHistory(0, static_cast<int32_t>(i % 40)) + in.GetHistory(1, 3);
    sink = sink + cInput::GetDirNum(static_cast<uint16_t>(in.m_wDir));
    other.PollFixed(static_cast<int32_t>(i % 9), 3, 2);
    other.PollConfigured(2);
  }
  (void)sink;
}

}  // namespace fuzz
