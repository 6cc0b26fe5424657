#pragma once
// The game's screen: every stage, menu and effect is drawn on 640 x 480
// pixels (the window's frame, platform/window.h, is the same size).
#include <cstdint>

constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
