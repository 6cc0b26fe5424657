#pragma once
// The per-frame trace of headless runs: one line per frame that says where
// the game is, "frame=N kind=K step=S state=T", followed by " name=value"
// for each field the higher layers registered, in the order registered.
// Without a scene of the current kind, step and state are "-".
#include <string>

using TraceFieldFn = std::string (*)();

// Adds a field at the end, or replaces the function of a field of that
// name where it stands.
void RegisterTraceField(const std::string& name, TraceFieldFn fn);
// Forgets every registered field (tests).
void ClearTraceFields();

// The current frame's line (no line end).
std::string FrameTraceLine();
