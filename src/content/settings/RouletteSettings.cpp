/*
 * Loads the roulette's tuning and range-checks the numbers as they are read, so an empty sector
 * list, an arrow speed outside 0.1 to 20 or an unknown field stops the load.
 */
#include "content/settings/RouletteSettings.h"

#include "content/Prelude.h"
#include "engine/assets/DataNode.h"

namespace content {

RouletteSettings ReadRoulette(const std::filesystem::path& assets) {
    const DataNode file = DataNode::Load(assets / "settings/roulette.yaml");
    RouletteSettings settings{.arrowSpeed = file["arrowSpeed"].InRange(0.1f, 20.0f)};
    for (const DataNode& sector : file["sectorValues"].items()) settings.sectorValues.push_back(sector.InRange(1, 100));
    file["sectorValues"].Require(!settings.sectorValues.empty(), "the roulette needs a sector");
    file.RejectUnknownFields();
    return settings;
}

}  // namespace content
