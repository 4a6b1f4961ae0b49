#include "content/levels/CampaignLayout.h"

#include <fmt/core.h>

#include "content/Catalog.h"
#include "content/ContentFiles.h"
#include "content/levels/LevelReader.h"
#include "content/levels/MapReader.h"
#include "content/levels/MapRules.h"

namespace content {

void CampaignLayout::Load(const Catalog& catalog) {
    for (const auto& path : DataFilesIn(catalog.directory / "lands")) {
        lands[path.stem()] = ReadLand(DataNode::Load(path), path.stem(), catalog.art);
    }
    for (const auto& path : DataFilesIn(catalog.directory / "maps")) {
        const DataNode file = DataNode::Load(path);
        CheckMap(maps[path.stem()] = ReadMap(file, path.stem(), *this), file);
    }
    // The files are numbered as the player sees the levels, so a gap shows as a missing file.
    const std::filesystem::path folder = catalog.directory / "levels";
    const auto count = static_cast<int>(DataFilesIn(folder).size());
    for (int id = 0; id < count; ++id) {
        levels.push_back(ReadLevel(DataNode::Load(folder / fmt::format("{:02}.yaml", id + 1)), id, *this, catalog));
    }
}

}  // namespace content
