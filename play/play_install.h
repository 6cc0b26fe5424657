#pragma once
// Makes the game scene the scene manager's game kind, and fills the
// engine's display rows with the game's command bodies.
void InstallGameScene();
