/*
 * Fills the catalog's records by walking the lists of VisitFields. Load opens one file, hands each
 * field found to the Read overload for its type, then lets CheckRules judge the finished record.
 * LoadUnitsAndBuildings must run before LoadRest, because later records point to units and are
 * checked against the castle.
 */
#include "content/settings/SettingsLoader.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/ContentFiles.h"
#include "content/settings/SettingsFields.h"
#include "content/settings/SettingsRules.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

// No plain number of the settings is negative, and none this large leaves room for a sum to overflow.
constexpr int kLargestNumber = 100'000;

// Blames the field for a file that cannot be loaded.
template <class Load>
auto LoadNamedBy(const DataNode& field, Load load) {
    // Stays outside the try, so a field that is not a string reports that itself. Only errors from
    // `load` are caught and pinned on the field.
    const auto name = field.As<std::string>();
    try {
        return load(name);
    } catch (const std::runtime_error& error) {
        field.Fail(error.what());
    }
}

}  // namespace

void SettingsLoader::LoadUnitsAndBuildings() {
    for (const auto& file : DataFilesIn(_folder / "units")) {
        const std::string name = file.stem();
        UnitSettings& unit = _catalog.units[name];
        // Set before Load, because the rules build the model's path from it.
        unit.name = name;
        Load("units/" + name, unit, _catalog.directory);
    }
    // Goes by the enumeration, not the folder, so a building without a file is an error. Units
    // come first, as buildings name the soldiers they produce.
    for (std::size_t index = 0; index < Names<BuildingType>().size(); ++index) {
        const auto type = static_cast<BuildingType>(index);
        Load(fmt::format("buildings/{}", FileNameOf(type)), _catalog.buildings[type], type);
    }
}

void SettingsLoader::LoadRest() {
    GameSettings& game = _catalog.game;
    // Must precede the unlocks and the endless mode, which are checked against the cards and
    // levels in `game`.
    Load("game", game, _catalog.building(BuildingType::Castle));
    Load("hero_move_filter", game.heroMoveDataFilterSettings);
    Load("flags", game.flagsSettings);
    Load("hero_unlocks", game.heroesUnlockSettings, game.heroes);
    Load("general_unlocks", game.generalsUnlockSettings, game.generals);
    Load("rendering", _catalog.rendering);
    Load("endless_mode", _catalog.endlessMode, game);
    Load("chapter_rewards", _catalog.chapterRewards);
    Load("daily_rewards", _catalog.dailyRewards);
    Load("hero_upgrades", _catalog.heroUpgrades);
    Load("general_upgrades", _catalog.generalUpgrades, _catalog.building(BuildingType::Castle));
}

template <class Settings, class... Context>
void SettingsLoader::Load(const std::string& name, Settings& settings, const Context&... context) {
    const SettingsFile file(_folder / (name + ".yaml"));
    VisitFields(settings, [&](std::string_view field, auto& value) {
        // Templates are read first and the file last, so the file wins: with health 50 in a
        // template and 80 in the file, both are range-checked and 80 stays.
        file.ForEach(field, [&](const DataNode& node) { Read(node, value); });
    });
    file.RejectUnknownFields();
    // Comes last since rules compare fields with one another. The context picks the overload:
    // upgrades with a castle get the stricter check.
    CheckRules(file, settings, context...);
}

void SettingsLoader::Read(const DataNode& node, bool& value) {
    value = node.As<bool>();
}

void SettingsLoader::Read(const DataNode& node, int& value) {
    value = node.InRange(0, kLargestNumber);
}

void SettingsLoader::Read(const DataNode& node, float& value) {
    value = node.InRange(0.0f, float{kLargestNumber});
}

void SettingsLoader::Read(const DataNode& node, Vec2& value) {
    value = node.As<Vec2>();
}

void SettingsLoader::Read(const DataNode& node, Vec3& value) {
    value = node.As<Vec3>();
}

void SettingsLoader::Read(const DataNode& node, Curve& curve) {
    Read(node, curve.points);
    // Equal x values pass, and so does an empty curve.
    node.Require(std::ranges::is_sorted(curve.points, {}, [](Vec2 point) { return point.x; }),
                 "the points must be in rising order of x");
}

void SettingsLoader::Read(const DataNode& node, AssetReference& reference) {
    reference.address = node.As<std::string>();
    // An address in a template is recorded even if the file overrides it, since both are read.
    if (!reference.empty()) _catalog.addressFields.push_back(node);
}

void SettingsLoader::Read(const DataNode& node, AudioClipRef& clip) {
    clip = LoadNamedBy(node, [&](const std::string& name) { return _catalog.Sound(name); });
}

void SettingsLoader::Read(const DataNode& node, TextureRef& texture) {
    texture = LoadNamedBy(node, [&](const std::string& name) { return Texture::Load(_catalog.directory / name); });
}

void SettingsLoader::Read(const DataNode& node, const UnitSettings*& unit) {
    unit = &_catalog.UnitNamedBy(node);
}

template <class Item>
void SettingsLoader::Read(const DataNode& node, std::vector<Item>& list) {
    // A list replaces the one from a template instead of adding to it.
    list.clear();
    for (const DataNode& item : node.items()) Read(item, list.emplace_back());
}

template <class Value>
void SettingsLoader::Read(const DataNode& node, Value& value) {
    if constexpr (std::is_enum_v<Value>) {
        value = static_cast<Value>(node.OneOf(Names<Value>()));
    } else {
        // Also replaces as a whole: if a template costs 10 gold and 5 wood and the file says only
        // 20 gold, wood ends at 0.
        value = {};
        VisitFields(value, [&](std::string_view field, auto& member) {
            if (const auto found = node.Find(field)) Read(*found, member);
        });
    }
}

}  // namespace content
