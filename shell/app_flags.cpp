#include "shell/app_flags.h"

uint8_t g_bMainLoopRunning = 0;
int32_t g_bWindowed = 0;
int32_t g_nScreenBpp = 0;
int32_t g_bPresentByBlt = 0;

void ResetAppFlags() {
  g_bFromEditor = 0;
  g_bAppActive = 0;
  g_bMainLoopRunning = 0;
  g_bWindowed = 0;
  g_nScreenBpp = 0;
  g_bPresentByBlt = 0;
  g_bDirectStart = 0;
}
