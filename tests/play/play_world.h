#pragma once
// The scene fixture with the play step driven frame by frame: the input
// words of each frame, the debug log on in the test's folder, and counts
// of the sounds asked for.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/play/scene_fixture.h"

class PlayWorld : public SceneFixture {
 protected:
  void SetUp() override;

  // `frames` frames of the scene with these input words.
  void Play(int32_t frames, uint16_t dir = 0, uint16_t buttons = 0);
  // The debug log's lines since the last call.
  std::vector<std::string> TakeDebugLines();
  int32_t Count(int32_t sound) const;

 private:
  size_t m_nLinesTaken = 0;
};

// `rows` rows of `width` empty tiles over a floor, the hero at (col, row)
// when `heroCol` is not negative.
std::vector<std::string> FloorStage(int32_t width, int32_t rows, int32_t heroCol = -1,
                                    int32_t heroRow = 0);
