/*
 * Loads all content in one pass through the constructor, where each step may use what earlier ones
 * have put into the half-filled catalog. Sounds are the exception: they are opened when first
 * asked for and then kept.
 */
#include "content/Catalog.h"

#include <fmt/core.h>

#include "content/ContentFiles.h"
#include "content/art/RequiredArt.h"
#include "content/settings/AdvertisementReader.h"
#include "content/settings/SettingsLoader.h"
#include "content/settings/TutorialReader.h"
#include "engine/audio/AudioClip.h"

namespace content {

Catalog::Catalog(std::filesystem::path assets) : directory(std::move(assets)) {
    SettingsLoader settings(*this);
    settings.LoadUnitsAndBuildings();
    campaign.Load(*this);
    // The game's list follows the campaign's order, so the same index means the same level in
    // both.
    for (const LevelLayout& level : campaign.levels) game.levels.push_back({fmt::format("levels/{}", level.id)});
    settings.LoadRest();
    // The tutorial's own checks say more of the first level.
    tutorial = ReadTutorial(*this);
    campaign.CheckPrices(*this);
    roulette = ReadRoulette(directory);
    advertisements = ReadAdvertisements(directory);
    locales = LoadLocales(directory / "locales");
    // Comes last because the list of required models is drawn from the units, buildings and lands
    // loaded above.
    CheckRequiredArt(*this);
}

const UnitSettings& Catalog::UnitNamedBy(const DataNode& field) const {
    return EntryNamedBy(field, units, "unit");
}

AudioClipRef Catalog::Sound(std::string_view name) const {
    // A new name gets an empty entry first. If loading throws, that entry stays empty and the next
    // call tries again.
    AudioClipRef& clip = _sounds[std::string(name)];
    if (!clip) clip = AudioClip::Load(directory / "audio" / fmt::format("{}.ogg", name));
    return clip;
}

std::string_view FileNameOf(BuildingType type) {
    // In the order of BuildingType, whose value is the index: a kind added to the enum needs its
    // name at the same place here.
    static constexpr std::string_view kNames[] = {"castle",   "tower",   "wall",        "gate", "farm",
                                                  "barracks", "archery", "lumber_mill", "mine"};
    return kNames[static_cast<std::size_t>(type)];
}

}  // namespace content
