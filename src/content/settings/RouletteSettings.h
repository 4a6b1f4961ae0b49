// The tuning of the reward roulette.
#pragma once

#include <filesystem>
#include <vector>

namespace content {

struct RouletteSettings {
    static RouletteSettings Load(const std::filesystem::path& file);

    float arrowSpeed = 0;
    std::vector<int> sectorValues;
};

}  // namespace content
