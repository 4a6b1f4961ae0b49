// What the rules of the game need of each kind of settings. A check blames the field that breaks it.
#pragma once

#include "content/Catalog.h"
#include "content/settings/SettingsFile.h"

namespace content {

// The enemy that an entry of a wave, such as `raider: 6`, is named after.
const UnitSettings& EnemyOfEntry(const DataNode& entry, const Catalog& catalog);

void CheckRules(const SettingsFile& file, const UnitSettings& unit, const std::filesystem::path& assets);
void CheckRules(const SettingsFile& file, const BuildingSettings& building, BuildingType type);
void CheckRules(const SettingsFile& file, const GameSettings& game, const BuildingSettings& castle);
void CheckRules(const SettingsFile& file, const HeroMoveDataFilterSettings& filter);
void CheckRules(const SettingsFile& file, const FlagsSettings& flags);
void CheckRules(const SettingsFile& file, const UnitsUnlockSettings& unlocks,
                const std::vector<const UnitSettings*>& cards);
void CheckRules(const SettingsFile& file, const RenderingSettings& rendering);
void CheckRules(const SettingsFile& file, const EndlessModeSettings& endless, const GameSettings& game);
void CheckRules(const SettingsFile& file, const ChapterRewardsSettings& chapter);
void CheckRules(const SettingsFile& file, const DailyRewardsSettings& daily);
void CheckRules(const SettingsFile& file, const UpgradeSettings& upgrades);
// For the generals' upgrades, which shorten what the castle takes to hire one.
void CheckRules(const SettingsFile& file, const UpgradeSettings& upgrades, const BuildingSettings& castle);

}  // namespace content
