#pragma once
// The engine's hooks that the stage's display parts serve: a hit starts an
// animation effect where it landed, and a taken item shows its icon over
// the hero.  Both go to the running game scene (nothing without one).
void InstallShowHooks();
