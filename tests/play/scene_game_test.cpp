#include "play/scene_game.h"

#include <gtest/gtest.h>

TEST(SceneGame, NewSceneIsTheGameStateAndNotEntered) {
  cSceneGame game;
  EXPECT_EQ(game.m_nStep, -1);
  EXPECT_EQ(TheSceneGame(), &game);
  EXPECT_EQ(game.m_bClosing, 0);
  EXPECT_EQ(game.m_lpCurChara, nullptr);
}
