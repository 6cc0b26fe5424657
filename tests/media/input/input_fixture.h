#pragma once
// Input records polled from a script of frames, with the key configuration
// put back after each test.
#include <gtest/gtest.h>

#include <string>

#include "media/input/input.h"
#include "media/input/input_script.h"

class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_KeyConfig;
    SetDefaultKeyConfig(g_KeyConfig);
    input_.InitButtonMasks();
    input_.SetRepeat(18, 6);
  }
  void TearDown() override { g_KeyConfig = saved_; }

  static InputScript Script(const std::string& text) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(ParseInputScript(text, script, &error)) << error;
    return script;
  }

  cInput input_;
  KEYCONFIG saved_;
};
