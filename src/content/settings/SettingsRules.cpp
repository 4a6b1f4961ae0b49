/*
 * Checks finished settings records for rules that span several fields or files, which reading one
 * value cannot catch. SettingsLoader calls the CheckRules overload that fits the record once its
 * file is read, passing along whatever else the rule compares with. The fields are tested as plain
 * values, and the file is consulted to blame the field at fault. Some checks lean on earlier ones,
 * so the units, the castle, the game settings and the levels must be loaded before what refers to
 * them. EnemyOfEntry also serves readers of waves.
 */
#include "content/settings/SettingsRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "game/data/Campaign.h"

namespace content {
namespace {

constexpr std::string_view kPositive = "must be above 0";
constexpr std::string_view kNotEmpty = "must not be empty";
// The message of the check spells this number out, so change the two together.
constexpr std::size_t kDailyRewardCount = 5;
constexpr std::string_view kNoEnemy = "is not an enemy: it has no difficulty";
// Five rows of a health bar.
constexpr int kMostPips = 60;
// The generals' cards show this time, less their upgrades.
constexpr float kHiringTime = 30;
// The analytics know the end of a run only on these.
constexpr int kEndlessLevels[] = {42, 46, 45};

// Calls `check` with each entry of a list and the node that it was read from.
template <class Entry, class Check>
void ForEachEntry(const SettingsFile& file, std::string_view field, const std::vector<Entry>& entries, Check check) {
    // A list may be left out of the file, and asking for its field would then fail.
    if (entries.empty()) return;
    // This finds the same layer that was read last, and reading made one entry for each item, so
    // node i and entry i belong together.
    const std::vector<DataNode> nodes = file[field].items();
    for (std::size_t i = 0; i < entries.size(); ++i) check(nodes[i], entries[i]);
}

void Require(const DataNode& entry, bool holds, std::string_view field, std::string_view problem) {
    // The field is looked up only after the rule has failed, so one that was left out is no error
    // while its default passes.
    if (!holds) entry[field].Fail(problem);
}

// Only enemies have a price in the endless mode's budget.
bool IsEnemy(const UnitSettings& unit) {
    // A difficulty left out reads as 0, which makes the unit no enemy.
    return unit.difficulty > 0;
}

void CheckAttack(const SettingsFile& file, const UnitSettings& unit) {
    // With an attackDuration of 1, a hitTime of 0.4 or 1 passes, while 0 and 1.2 fail.
    file.Require(unit.hitTime > 0 && unit.hitTime <= unit.attackDuration, "hitTime",
                 "must be above 0 and at most attackDuration");
    file.Require(unit.hitRange >= unit.attackRange, "hitRange", "must be at least attackRange");
    // Stricter than the rule for the ranges: equal ranges pass, equal angles do not.
    file.Require(unit.hitAngle > unit.attackAngle, "hitAngle", "must be wider than attackAngle");
    // The projectile fields matter only to ranged units, so others may leave them out.
    if (!unit.isRanged()) return;
    file.Require(!unit.projectile.empty(), "projectile", kNotEmpty);
    file.Require(unit.projectileSpeed > 0, "projectileSpeed", kPositive);
}

void CheckSiege(const SettingsFile& file, const UnitSettings& enemy) {
    // Dividing by this cosine stretches the straight reach to the distance along a line at
    // attackAngle.
    const float slant = std::cos(glm::radians(enemy.attackAngle));
    // With a range of 1.5, a radius of 0.5 and an angle of 60 degrees, the reach is 2 / 0.5 = 4,
    // so a hitRange of 3.5 passes and 2.5 fails. The limit of 90 is needed on its own: at 120
    // degrees the cosine is negative, and the quotient would pass any hitRange.
    file.Require(enemy.attackAngle < 90 && (enemy.attackRange + enemy.radius) / slant <= enemy.hitRange + 1,
                 "attackAngle", "is too wide: an enemy in reach of a wall could fail to strike it");
    file.Require(!enemy.isRanged() || enemy.findTargetRange <= enemy.attackRange, "findTargetRange",
                 "must be at most attackRange, or the enemy presses against a wall toward a target behind it");
}

void CheckCards(const SettingsFile& file, const GameSettings& game, const BuildingSettings& castle) {
    // The unlock rules skip the first card of either list, so they depend on neither being empty.
    file.Require(!game.heroes.empty(), "heroes", kNotEmpty);
    file.Require(!game.generals.empty(), "generals", kNotEmpty);
    ForEachEntry(file, "generals", game.generals, [](const DataNode& node, const UnitSettings* general) {
        // The pointer needs no null test, as a list entry is always set from a unit found by name.
        node.Require(general->isGeneral, "is not a general");
    });
    // Compares pointers position by position: the same generals in another order fail, and so does
    // a list that is longer or shorter.
    file.Require(std::ranges::equal(game.generals, castle.soldierProductionSettings, {}, {},
                                    &SoldierProductionSettings::unitSettings),
                 "generals", "must be the units of the castle's soldierProductionSettings, in their order");
}

}  // namespace

// Takes the unit from the entry's key, so in `raider: 6` it looks up raider and leaves the 6 to
// the caller. The reference is to the catalog's own record.
const UnitSettings& EnemyOfEntry(const DataNode& entry, const Catalog& catalog) {
    const auto unit = catalog.units.find(entry.key());
    // Must come before the next check, which reads through the iterator.
    entry.Require(unit != catalog.units.end(), "there is no such unit");
    entry.Require(IsEnemy(unit->second), kNoEnemy);
    return unit->second;
}

void CheckRules(const SettingsFile& file, const UnitSettings& unit, const std::filesystem::path& assets) {
    const std::string model = fmt::format("models/units/{}.glb", unit.name);
    // The model is found by the unit's name, not by its assetReference, yet that field takes the
    // blame.
    file.Require(std::filesystem::exists(assets / model), "assetReference", fmt::format("{} is missing", model));
    file.Require(!unit.assetReference.empty(), "assetReference", kNotEmpty);
    file.Require(unit.health > 0, "health", kPositive);
    // A health of 100 fails at scale 1, which allows 60, and passes at scale 2, which allows 120.
    // A scale left out is 0 and counts as 1.
    file.Require(!unit.showHealthBar || unit.health <= kMostPips * std::max(unit.healthBarScale, 1), "health",
                 "is too many pips for a health bar: lower it, or raise healthBarScale");
    file.Require(unit.speed > 0, "speed", kPositive);
    file.Require(unit.angularSpeed > 0, "angularSpeed", kPositive);
    file.Require(unit.radius > 0 && unit.radius <= 1, "radius", "must be above 0 and at most 1");
    file.Require(unit.deathTime > 0, "deathTime", kPositive);
    // A bonus of 2 passes, 1.5 does not.
    file.Require(unit.speedUpgradeMultiplier == std::round(unit.speedUpgradeMultiplier), "speedUpgradeMultiplier",
                 "must be a whole number: the battle rounds the bonus, the card does not");
    CheckAttack(file, unit);
    // The siege rules would be wrong for the player's own units, which do not have to break
    // through walls.
    if (IsEnemy(unit)) CheckSiege(file, unit);
}

void CheckRules(const SettingsFile& file, const BuildingSettings& building, BuildingType type) {
    // A structure left out is an empty list and fails on its size.
    file.Require(building.structure.size() == 2 && std::ranges::count(building.structure, 0) == 0, "structure",
                 "must be two numbers above 0, for the built and the upgraded building");
    ForEachEntry(file, "soldierProductionSettings", building.soldierProductionSettings,
                 [type](const DataNode& node, const SoldierProductionSettings& production) {
                     // Null when the entry leaves the unit out. Later checks read through this
                     // pointer without a test, the one on the generals' upgrades among them.
                     Require(node, production.unitSettings != nullptr, "unitSettings", kNotEmpty);
                     Require(node, production.duration > 0, "duration", kPositive);
                     // An exact match for the castle, so 29.5 fails. Other buildings may take any
                     // time above 0.
                     Require(node, type != BuildingType::Castle || production.duration == kHiringTime, "duration",
                             fmt::format("must be {}, as the general's card says", kHiringTime));
                 });
    ForEachEntry(file, "buildingAttackSettings", building.buildingAttackSettings,
                 [](const DataNode& node, const BuildingAttackSettings& attack) {
                     Require(node, !attack.projectile.empty(), "projectile", kNotEmpty);
                     Require(node, attack.projectileSpeed > 0, "projectileSpeed", kPositive);
                     Require(node, attack.attackDelay > 0, "attackDelay", kPositive);
                 });
    ForEachEntry(file, "resourcesProductions", building.resourcesProductions,
                 [](const DataNode& node, const BuildingSettings::ResourcesProduction& income) {
                     Require(node, income.time > 0, "time", kPositive);
                 });
}

void CheckRules(const SettingsFile& file, const GameSettings& game, const BuildingSettings& castle) {
    CheckCards(file, game, castle);
    file.Require(!game.resourcesAssets.empty(), "resourcesAssets", kNotEmpty);
    // Only the number of icons can be checked here; their order is up to whoever edits the list.
    file.Require(game.resourcesIcons.size() == 4, "resourcesIcons", "must be four: gold, food, wood, stone");
    file.Require(game.resourcesCollectEffectSpeed > 0, "resourcesCollectEffectSpeed", kPositive);
    file.Require(game.gameOverDaley >= 1, "gameOverDaley", "must be at least 1, to outlast the loading of an enemy");
    file.Require(game.musicSwitchTime > 0, "musicSwitchTime", kPositive);
}

void CheckRules(const SettingsFile& file, const HeroMoveDataFilterSettings& filter) {
    ForEachEntry(file, "conditions", filter.conditions, [](const DataNode& node, const auto& condition) {
        // An empty list of conditions passes, but a condition in it must have a curve.
        Require(node, !condition.curve.points.empty(), "curve", kNotEmpty);
    });
}

void CheckRules(const SettingsFile& file, const FlagsSettings& flags) {
    // Null when the field was left out, since a name that does not load has already failed while
    // it was read.
    file.Require(flags.texture != nullptr, "texture", kNotEmpty);
    file.Require(!flags.flags.empty(), "flags", kNotEmpty);
}

void CheckRules(const SettingsFile& file, const UnitsUnlockSettings& unlocks,
                const std::vector<const UnitSettings*>& cards) {
    // For the cards a, b and c, the entries must be b and then c. Taking all but the first needs
    // at least one card, which CheckCards has made sure of, so the game settings must be loaded
    // before these.
    file.Require(std::ranges::equal(unlocks.unitUnlocks, std::span(cards).subspan(1), {},
                                    &UnitsUnlockSettings::UnitUnlock::unitSettings),
                 "unitUnlocks", "must price every card of game.yaml but the first, in their order");
    ForEachEntry(file, "unitUnlocks", unlocks.unitUnlocks, [](const DataNode& node, const auto& unlock) {
        Require(node, unlock.cost > 0, "cost", "must be above 0, or the card is bought for nothing");
    });
}

void CheckRules(const SettingsFile& file, const RenderingSettings& rendering) {
    // Height is y, so a camera at or below 0 is refused.
    file.Require(rendering.cameraPosition.y > 0, "cameraPosition", "must lie above the hero");
}

void CheckRules(const SettingsFile& file, const EndlessModeSettings& endless, const GameSettings& game) {
    // The three levels may stand in any order, but none may be missing, repeated or added.
    file.Require(std::ranges::is_permutation(endless.levels, kEndlessLevels), "levels",
                 fmt::format("must be {}", fmt::join(kEndlessLevels, ", ")));
    ForEachEntry(file, "levels", endless.levels, [&](const DataNode& node, int id) {
        // Ids count from 0, so level 46 needs at least 47 levels. A negative id cannot get here,
        // because reading a number refuses it.
        node.Require(id < std::ssize(game.levels), "there is no such level");
    });
    ForEachEntry(file, "enemies", endless.enemies,
                 [](const DataNode& node, const UnitSettings* unit) { node.Require(IsEnemy(*unit), kNoEnemy); });
    // The value must be exactly 1: a list whose cheapest enemy has difficulty 2 fails.
    file.Require(std::ranges::count(endless.enemies, 1, &UnitSettings::difficulty) > 0, "enemies",
                 "must include one of difficulty 1");
    file.Require(endless.startDifficulty > 0, "startDifficulty", kPositive);
    file.Require(endless.waveDelay > 0, "waveDelay", kPositive);
    // The test for an empty list must come first, as the last entry is read right after it.
    // Together with the rising order below, this makes the last time the largest.
    file.Require(!endless.rewards.empty() && endless.rewards.back().time > 0, "rewards",
                 "must end with a time above 0");
    file.Require(std::ranges::is_sorted(endless.rewards, {}, &EndlessModeSettings::Reward::time), "rewards",
                 "must be in rising order of time");
    // Unlike the rewards, this list may be empty. Equal times pass in both.
    file.Require(std::ranges::is_sorted(endless.miniRewards, {}, &EndlessModeSettings::Reward::time), "miniRewards",
                 "must be in rising order of time");
}

void CheckRules(const SettingsFile& file, const ChapterRewardsSettings& chapter) {
    // The message says nine in words, so it has to follow the constant in Campaign.
    file.Require(chapter.rewards.size() == Campaign::kRewardsInChapter, "rewards", "must be nine");
}

void CheckRules(const SettingsFile& file, const DailyRewardsSettings& daily) {
    file.Require(daily.rewards.size() == kDailyRewardCount, "rewards", "must be five");
}

void CheckRules(const SettingsFile& file, const UpgradeSettings& upgrades) {
    file.Require(upgrades.maxLevel > 0, "maxLevel", kPositive);
    // Only a multiplier of 0 is refused, since reading has already ruled out negative numbers; one
    // below 1 passes.
    file.Require(upgrades.costMultiplier > 0, "costMultiplier", kPositive);
}

void CheckRules(const SettingsFile& file, const UpgradeSettings& upgrades, const BuildingSettings& castle) {
    // The general rules hold here too, and run first.
    CheckRules(file, upgrades);
    for (const auto& [general, duration] : castle.soldierProductionSettings) {
        // Against a hiring time of 30, a multiplier of 2 with maxLevel 10 takes off 20 and passes;
        // a multiplier of 3 takes off all 30 and fails.
        file.Require(general->cooldownUpgradeMultiplier * static_cast<float>(upgrades.maxLevel) < duration, "maxLevel",
                     fmt::format("would take all of the time off hiring the {}", general->name));
    }
}

}  // namespace content
