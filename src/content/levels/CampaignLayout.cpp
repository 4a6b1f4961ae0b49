/*
 * Loads the campaign in order of dependence: lands, then maps, whose reader is given the lands,
 * then levels, whose reader is given both. Prices wait for a separate pass.
 */
#include "content/levels/CampaignLayout.h"

#include <fmt/core.h>

#include "content/Catalog.h"
#include "content/ContentFiles.h"
#include "content/levels/LevelReader.h"
#include "content/levels/LevelRules.h"
#include "content/levels/MapReader.h"
#include "content/levels/MapRules.h"

namespace content {

namespace {

// The files are numbered as the player sees the levels, so a gap shows as a missing file.
std::filesystem::path LevelFile(const Catalog& catalog, int id) {
    // Id 0 is 01.yaml and id 9 is 10.yaml.
    return catalog.directory / "levels" / fmt::format("{:02}.yaml", id + 1);
}

}  // namespace

void CampaignLayout::Load(const Catalog& catalog) {
    for (const auto& path : DataFilesIn(catalog.directory / "lands")) {
        lands[path.stem()] = ReadLand(DataNode::Load(path), path.stem(), catalog.art);
    }
    for (const auto& path : DataFilesIn(catalog.directory / "maps")) {
        const DataNode file = DataNode::Load(path);
        CheckMap(maps[path.stem()] = ReadMap(file, path.stem(), *this), file);
    }
    // Ids come from the number of files, not their names: with 01, 02 and 04 the count is 3, and
    // id 2 asks for the absent 03.yaml.
    const auto count = static_cast<int>(DataFilesIn(catalog.directory / "levels").size());
    for (int id = 0; id < count; ++id) {
        levels.push_back(ReadLevel(DataNode::Load(LevelFile(catalog, id)), id, *this, catalog));
    }
}

void CampaignLayout::CheckPrices(const Catalog& catalog) const {
    for (const LevelLayout& level : levels) {
        // The qualifier is needed, as this method's name hides the free function.
        content::CheckPrices(level, DataNode::Load(LevelFile(catalog, level.id)), catalog);
    }
}

}  // namespace content
