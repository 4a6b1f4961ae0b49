#include "content/levels/CampaignLayout.h"

#include <fmt/core.h>

#include <set>

#include "content/Catalog.h"
#include "content/levels/LevelReader.h"
#include "content/levels/MapReader.h"
#include "content/levels/MapRules.h"

namespace content {

namespace {

std::set<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".yaml") files.insert(entry.path());
    }
    if (files.empty()) throw ContentError(fmt::format("{}: expected .yaml files here", folder.string()));
    return files;
}

}  // namespace

void CampaignLayout::Load(const Catalog& catalog) {
    for (const auto& path : FilesIn(catalog.directory / "lands")) {
        lands[path.stem()] = ReadLand(DataNode::Load(path), path.stem(), catalog.art);
    }
    for (const auto& path : FilesIn(catalog.directory / "maps")) {
        const DataNode file = DataNode::Load(path);
        CheckMap(maps[path.stem()] = ReadMap(file, path.stem(), *this), file);
    }
    // The files are numbered as the player sees the levels, so a gap shows as a missing file.
    const std::filesystem::path folder = catalog.directory / "levels";
    const auto count = static_cast<int>(FilesIn(folder).size());
    for (int id = 0; id < count; ++id) {
        levels.push_back(ReadLevel(DataNode::Load(folder / fmt::format("{:02}.yaml", id + 1)), id, *this, catalog));
    }
}

}  // namespace content
