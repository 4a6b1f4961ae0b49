// All of the game's content, loaded and checked. It needs no engine, and never changes while a game runs on it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/Prelude.h"
#include "content/art/ArtLibrary.h"
#include "content/levels/CampaignLayout.h"
#include "content/settings/RouletteSettings.h"
#include "engine/assets/DataNode.h"
#include "engine/localization/Locale.h"
#include "game/managers/AdvertisementManager.h"
#include "game/settings/BuildingSettings.h"
#include "game/settings/ChapterRewardsSettings.h"
#include "game/settings/DailyRewardsSettings.h"
#include "game/settings/EndlessModeSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/RenderingSettings.h"
#include "game/settings/TutorialSettings.h"
#include "game/settings/UnitSettings.h"
#include "game/settings/UpgradeSettings.h"

namespace content {

struct Catalog {
    // Throws a ContentError that names the file, line and field of the first fault.
    explicit Catalog(std::filesystem::path assets);
    // The settings point to one another.
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    const BuildingSettings& building(BuildingType type) const { return buildings.at(type); }
    // The unit that a field of a content file names.
    const UnitSettings& UnitNamedBy(const DataNode& field) const;
    ModelRef ModelOf(const UnitSettings& unit) const { return art.model("units/" + unit.name); }

    // The clip assets/audio/NAME.ogg.
    AudioClipRef Sound(std::string_view name) const;

    std::filesystem::path directory;
    ArtLibrary art{directory};

    std::map<std::string, UnitSettings, std::less<>> units;
    std::map<BuildingType, BuildingSettings> buildings;
    GameSettings game;
    RenderingSettings rendering;
    EndlessModeSettings endlessMode;
    ChapterRewardsSettings chapterRewards;
    DailyRewardsSettings dailyRewards;
    UpgradeSettings heroUpgrades;
    UpgradeSettings generalUpgrades;
    TutorialSettings tutorial;
    AdvertisementManagerFields advertisements;
    CampaignLayout campaign;
    RouletteSettings roulette;
    std::vector<Locale> locales;

    // Every field that holds an address. They are checked once the prefabs have been registered.
    std::vector<DataNode> addressFields;

private:
    mutable std::map<std::string, AudioClipRef, std::less<>> _sounds;
};

// The name under which a kind of building has its settings and models, such as "lumber_mill".
std::string_view FileNameOf(BuildingType type);

}  // namespace content
