/*
 * Gathers the names of the art files that must exist and checks that they do. Fixed tables give
 * the names written in the code, and the catalog's units, buildings and lands give the rest of the
 * models. RequiredArt turns them all into paths relative to the assets, and CheckRequiredArt stops
 * at the first one that isn't a file.
 */
#include "content/art/RequiredArt.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/Catalog.h"
#include "content/prefabs/BuildingLooks.h"

namespace content {
namespace {

// These tables are kept by hand. A name that the code starts to use has to be added here too, or
// its absence shows only when the file is first opened.
constexpr std::string_view kIcons[] = {
    "arrow_left", "arrow_right",  "back",        "banner", "bannerhold",     "boot",     "bow",      "calendar",
    "castle",     "check",        "chest",       "clock",  "close",          "coin",     "crossbow", "crown",
    "diamond",    "enemy",        "enemy_arrow", "eye",    "flags",          "food",     "gate",     "general",
    "gift",       "gold",         "hammer",      "hand",   "heart",          "helmet",   "heroes",   "home",
    "hourglass",  "infinity",     "language",    "lock",   "mail",           "music",    "pause",    "pike",
    "play",       "regeneration", "repair",      "retry",  "roulette_arrow", "settings", "skull",    "sound",
    "star",       "star_empty",   "stone",       "sword",  "tower",          "trophy",   "upgrade",  "video",
    "wall",       "wood"};
// The settings name the others, and those are opened with them.
constexpr std::string_view kSounds[] = {"click",  "gate", "lose", "music_battle", "music_menu",
                                        "reward", "star", "step", "win"};
// Effects are checked for presence only; a fault inside one appears when it is read.
constexpr std::string_view kEffects[] = {"building_dust", "collapse", "completion", "fire", "smoke"};
constexpr std::string_view kProps[] = {"arrow",  "banner", "bolt",       "boulder",
                                       "bridge", "coin",   "flag_stand", "heal_zone"};
// Each land has its own set of these, with the land's name in front, as in scenery/NAME_bush. A
// new land therefore needs all 13 models before the game starts.
constexpr std::string_view kSceneryOfEachLand[] = {"bush",      "cliff", "flotsam", "flower", "landmark1",
                                                   "landmark2", "reeds", "rock1",   "rock2",  "tree1",
                                                   "tree2",     "tree3", "tuft"};

// The loops follow the catalog, so one whose units or lands aren't loaded yet gives a shorter list
// and no error. With 10 units and 2 lands there are 1 + 8 + 10 + 26 = 45 models, and those of the
// buildings besides.
std::vector<std::string> RequiredModels(const Catalog& catalog) {
    std::vector<std::string> models{"scenery/enemy_camp"};
    for (const auto prop : kProps) models.push_back(fmt::format("props/{}", prop));
    for (const auto& [name, unit] : catalog.units) models.push_back("units/" + name);
    // One kind of building can have several models, and all of them are asked for.
    for (const auto& [type, building] : catalog.buildings)
        std::ranges::move(ModelsOf(type), std::back_inserter(models));
    for (const auto& [name, land] : catalog.campaign.lands) {
        for (const auto piece : kSceneryOfEachLand) models.push_back(fmt::format("scenery/{}_{}", name, piece));
    }
    return models;
}

}  // namespace

// The order decides which file is named when several are missing: models first, then icons, sounds
// and effects.
std::vector<std::string> RequiredArt(const Catalog& catalog) {
    std::vector<std::string> files;
    for (const auto& model : RequiredModels(catalog)) files.push_back(fmt::format("models/{}.glb", model));
    for (const auto icon : kIcons) files.push_back(fmt::format("icons/{}.svg", icon));
    for (const auto sound : kSounds) files.push_back(fmt::format("audio/{}.ogg", sound));
    for (const auto effect : kEffects) files.push_back(fmt::format("effects/{}.yaml", effect));
    return files;
}

void CheckRequiredArt(const Catalog& catalog) {
    for (const std::string& name : RequiredArt(catalog)) {
        const std::filesystem::path file = catalog.directory / name;
        // The form with an error code doesn't throw, so a path that can't be examined is reported
        // as missing like any other. A folder with the file's name doesn't count either.
        if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored)) {
            throw ContentError(file.string() + ": the file is missing");
        }
    }
}

}  // namespace content
