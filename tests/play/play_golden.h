#pragma once
// Stage pictures compared with their golden images, tests/play/golden/
// <name>.png (PLAYER_UPDATE_GOLDEN=1 writes them again, as for the
// drawing layer's own golden images).
#include <filesystem>
#include <string>
#include <vector>

#include "tests/media/golden_image.h"

inline void ExpectPlayGolden(const std::string& name, const std::vector<uint32_t>& argb,
                             int32_t width, int32_t height) {
  ExpectGoldenIn(std::filesystem::path(__FILE__).parent_path() / "golden", name, argb, width,
                 height);
}
