#include "content/editor_switches.h"

int32_t g_bLaunchedByEditor = 0;
int32_t g_bKeepTestFlows = 0;

bool KeepTestPlayFlows() { return g_bLaunchedByEditor != 0 || g_bKeepTestFlows != 0; }
