// The settings record for this test program alone: the program's own
// definition takes its place wherever both are linked.
#include "project/system_ini.h"

__attribute__((weak)) SYSTEMINI g_SystemIni;
