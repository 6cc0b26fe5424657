#include "tests/play/play_world.h"

#include <sstream>

#include "core/report.h"
#include "media/input/input.h"

void PlayWorld::SetUp() {
  SceneFixture::SetUp();
  DebugLogInit(1, "EC_Game.txt");
}

void PlayWorld::Play(int32_t frames, uint16_t dir, uint16_t buttons) {
  for (int32_t f = 0; f < frames; ++f) {
    g_Input[0].m_wDir = static_cast<int16_t>(dir);
    g_Input[0].m_wButton = static_cast<int16_t>(buttons);
    Game().Frame();
  }
}

std::vector<std::string> PlayWorld::TakeDebugLines() {
  std::istringstream in(dir_.ReadFile("EC_Game.txt"));
  std::vector<std::string> lines;
  size_t n = 0;
  for (std::string line; std::getline(in, line); ++n) {
    if (n < m_nLinesTaken) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  m_nLinesTaken = n;
  return lines;
}

int32_t PlayWorld::Count(int32_t sound) const {
  int32_t n = 0;
  for (int32_t s : sounds) n += s == sound;
  return n;
}

std::vector<std::string> FloorStage(int32_t width, int32_t rows, int32_t heroCol,
                                    int32_t heroRow) {
  std::vector<std::string> picture(static_cast<size_t>(rows), std::string(width, '.'));
  picture.push_back(std::string(width, '#'));
  if (heroCol >= 0) picture[static_cast<size_t>(heroRow)][static_cast<size_t>(heroCol)] = 'H';
  return picture;
}
