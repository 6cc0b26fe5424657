#pragma once
// Makes the game scene the scene manager's game kind.
void InstallGameScene();
