#include "content/settings/RouletteSettings.h"

#include "content/Prelude.h"
#include "engine/assets/DataNode.h"

namespace content {

RouletteSettings RouletteSettings::Load(const std::filesystem::path& file) {
    const DataNode root = DataNode::Load(file);
    RouletteSettings settings{.arrowSpeed = root["arrowSpeed"].InRange(0.1f, 20.f)};
    for (const DataNode& sector : root["sectorValues"].items()) settings.sectorValues.push_back(sector.InRange(1, 100));
    root["sectorValues"].Require(!settings.sectorValues.empty(), "the roulette needs a sector");
    root.RejectUnknownFields();
    return settings;
}

}  // namespace content
