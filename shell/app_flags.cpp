#include "shell/app_flags.h"

uint8_t g_bMainLoopRunning = 0;
uint8_t g_bKeepWindowFile = 0;

void ResetAppFlags() {
  g_bFromEditor = 0;
  g_bAppActive = 0;
  g_bMainLoopRunning = 0;
  g_bKeepWindowFile = 0;
  g_bDirectStart = 0;
}
