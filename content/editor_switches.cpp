#include "content/editor_switches.h"

int32_t g_bFromEditor = 0;
int32_t g_bKeepTestFlows = 0;

bool KeepTestPlayFlows() { return g_bFromEditor != 0 || g_bKeepTestFlows != 0; }
