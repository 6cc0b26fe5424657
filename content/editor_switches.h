#pragma once
// The two switches under which flows flagged for test play survive
// loading: the program was started by the editor, or the project keeps its
// test flows.
#include <cstdint>

// 1 when the editor started the program (it then gets the start and end
// notices); set once at start-up.
extern int32_t g_bFromEditor;
// The project setting `bKeepTestFlows`, copied here when the project
// settings are loaded.
extern int32_t g_bKeepTestFlows;

// True when flows flagged for test play are kept.
bool KeepTestPlayFlows();
