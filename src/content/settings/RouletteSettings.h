// The tuning of the reward roulette.
#pragma once

#include <filesystem>
#include <vector>

namespace content {

struct RouletteSettings {
    float arrowSpeed = 0;
    std::vector<int> sectorValues;
};

// From assets/settings/roulette.yaml.
RouletteSettings ReadRoulette(const std::filesystem::path& assets);

}  // namespace content
